#pragma once

#include "Engine/scene/Layer.h"

/// The servers of one zone in two columns, the newest at the top left.
class QOR_LayerServerContainer : public engine::Layer {
public:
    /// Positions in the server list, counted from 1.
    QOR_LayerServerContainer(int first, int last) { resetRange(first, last); }

    void resetRange(int first, int last);
};

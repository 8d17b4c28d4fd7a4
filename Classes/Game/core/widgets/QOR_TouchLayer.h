#pragma once

#include "Engine/scene/Layer.h"

/// Swallows every touch inside its rectangle.
class QOR_TouchLayer : public engine::Layer {
public:
    QOR_TouchLayer() { setTouchMode(engine::TouchMode::Swallow); }
};

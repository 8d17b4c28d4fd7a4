#pragma once

#include "Game/shell/entrance/QOR_NodeHoverEntry.h"

/// The month card's icon: it opens the card over the screen below.
class QOR_ApCardEntrance : public QOR_NodeHoverEntry {
public:
    QOR_ApCardEntrance() : QOR_NodeHoverEntry(/*replace=*/false) {}

protected:
    void onEnterFunction(QOR_ResultDetail& detail) override;
};

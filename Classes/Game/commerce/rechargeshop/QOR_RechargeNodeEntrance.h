#pragma once

#include "Game/shell/entrance/QOR_NodeHoverEntry.h"

/// The recharge shop's icon on the home screen.
class QOR_RechargeNodeEntrance : public QOR_NodeHoverEntry {
public:
    QOR_RechargeNodeEntrance();
};

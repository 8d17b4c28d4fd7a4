#pragma once

#include "Game/arena/tournament/QOR_NodeSelectControl.h"

/// An amount of coins to choose.
class QOR_NodeSelectCoin : public QOR_NodeSelectControl {
public:
    QOR_NodeSelectCoin() : QOR_NodeSelectControl("res/obj_select_coin.ccbi") {}
};

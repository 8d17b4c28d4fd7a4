#pragma once

#include "Game/arena/boss/QOR_WorldBossLayerAddBuffer.h"

/// The ways of buying the buff of the player's own damage.
class QOR_WorldBossLayerAddBufferSelf : public QOR_WorldBossLayerAddBuffer {
public:
    QOR_WorldBossLayerAddBufferSelf() : QOR_WorldBossLayerAddBuffer("res/boss_layer_addbuff_self.ccbi") {}
};

#pragma once

#include "Game/arena/boss/QOR_WorldBossLayerAddBuffer.h"

/// The ways of buying the buff of the whole family.
class QOR_WorldBossLayerAddBufferFamliy : public QOR_WorldBossLayerAddBuffer {
public:
    QOR_WorldBossLayerAddBufferFamliy() : QOR_WorldBossLayerAddBuffer("res/boss_layer_addbuff_family.ccbi") {}
};

#pragma once

#include "Game/arena/boss/QOR_WorldBossNodeBuffer.h"

/// The buff of the player's family.
class QOR_WorldBossNodeBufferFamliy : public QOR_WorldBossNodeBuffer {
public:
    QOR_WorldBossNodeBufferFamliy() : QOR_WorldBossNodeBuffer("res/boss_node_buff_famliy.ccbi") {}
};

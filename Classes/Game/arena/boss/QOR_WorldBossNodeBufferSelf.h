#pragma once

#include "Game/arena/boss/QOR_WorldBossNodeBuffer.h"

/// The buff of the player's own damage.
class QOR_WorldBossNodeBufferSelf : public QOR_WorldBossNodeBuffer {
public:
    QOR_WorldBossNodeBufferSelf() : QOR_WorldBossNodeBuffer("res/boss_node_buff_self.ccbi") {}
};

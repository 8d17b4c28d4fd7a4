#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/reward/QOR_RewardInfo.h"

/// Reads a counted list of reward views. Those of a kind that shows nothing are left out.
inline RewardList readRewardViews(QOR_MsgBuffer& buffer)
{
    const auto info = make<QOR_RewardInfo>();
    buffer.forEach([&] { info->readMsgBufferRewardView(buffer); });
    return info->getRewardArray();
}

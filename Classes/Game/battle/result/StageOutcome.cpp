/*
 * Reads the reply strictly in order: a flag and the record, a flag and the rewards, then the
 * stars. The rounds come from the record.
 */
#include "Game/battle/result/StageOutcome.h"

StageOutcome::StageOutcome(QOR_MsgBuffer& reply)
{
    if (reply.next<u16>() != 0)
        record->readMsgBuffer(reply);
    const auto rewards = make<QOR_RewardInfo>();
    if (reply.next<u16>() != 0)
        rewards->readMsgBufferReward(reply);

    result->setRewardInfo(rewards);
    result->setStar(reply.next<u8>());
    result->setRound(record->getRound());
    result->setPerfectRound(record->getPerfectRound());
}

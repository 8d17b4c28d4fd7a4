/*
 * Reads the player's state in one chapter from a server message and sums up its stage results as a
 * star total or a rating.
 */
#include "Game/battle/campaign/progress/QOR_BattleChpterInfo.h"

#include "Game/core/helper/Lookup.h"

#include <algorithm>

void QOR_BattleChpterInfo::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    // The read order is the message's layout. The chapter id is not in it and stays as
    // constructed.
    buffer.readFields(m_perfectRewarded, m_stages, m_dungeonCount, m_star);
    buffer.skip<u16>();
    for (bool& taken : m_boxTaken)
        buffer.readFields(taken);
}

QOR_Dungeon* QOR_BattleChpterInfo::queryDungeon(u32 stageId) const
{
    return findBy(m_stages, &QOR_Dungeon::getDungeonID, stageId);
}

u32 QOR_BattleChpterInfo::getAllStar() const
{
    u32 stars = 0;
    for (const auto& stage : m_stages)
        stars += stage->getBestScore();
    return stars;
}

u8 QOR_BattleChpterInfo::getBattleStar() const
{
    const auto allReach = [this](u8 stars) {
        const auto reaches = [stars](const auto& stage) { return stage->getBestScore() >= stars; };
        // Without the hasDungeons test, no records and a count of 0 would match and rate as
        // perfect.
        return hasDungeons() && u32(std::ranges::count_if(m_stages, reaches)) == m_dungeonCount;
    };
    if (allReach(campaign::kMostStars))
        return 3;
    return allReach(1) ? 2 : 1;
}

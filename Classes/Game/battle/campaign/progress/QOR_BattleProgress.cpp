/*
 * Reads the frontier from the server and hands out chapter records, made on first request.
 */
#include "Game/battle/campaign/progress/QOR_BattleProgress.h"

#include "Game/core/helper/Lookup.h"

void QOR_BattleProgress::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_dungeonId, m_chapterId, m_dungeonCount);
}

QOR_BattleChpterInfo& QOR_BattleProgress::queryBattleChapterInfoByChapterID(u32 chapterId)
{
    if (auto* known = findBy(m_chapters, &QOR_BattleChpterInfo::getChapterID, chapterId))
        return *known;
    // A new record starts with the stage count held at this moment.
    return *m_chapters.emplace_back(make<QOR_BattleChpterInfo>(chapterId, m_dungeonCount));
}

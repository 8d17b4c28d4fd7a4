#pragma once

#include "Game/battle/campaign/progress/QOR_BattleChpterInfo.h"

/// How far the player has come in one difficulty. The frontier is the next stage to clear: nothing beyond it is open.
class QOR_BattleProgress : public QOR_ServerData {
public:
    explicit QOR_BattleProgress(campaign::Difficulty type) : m_type(type) {}

    /// Keeps the chapter records.
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    campaign::Difficulty getType() const { return m_type; }
    /// The frontier's stage and chapter.
    u32 getDungeonID() const { return m_dungeonId; }
    void setDungeonID(u32 stageId) { m_dungeonId = stageId; }
    u32 getChapterID() const { return m_chapterId; }
    void setChapterID(u32 chapterId) { m_chapterId = chapterId; }
    u32 getDungeonCount() const { return m_dungeonCount; }

    /// Makes an empty record for a chapter that has none.
    QOR_BattleChpterInfo& queryBattleChapterInfoByChapterID(u32 chapterId);

private:
    campaign::Difficulty m_type;
    u32 m_dungeonId = 0;
    u32 m_chapterId = 0;
    u32 m_dungeonCount = 0;
    RefList<QOR_BattleChpterInfo> m_chapters;
};

#pragma once

#include "Game/battle/campaign/CampaignIds.h"
#include "Game/battle/campaign/progress/QOR_Dungeon.h"

#include <array>

/// The player's state in one chapter: the stages fought and the star boxes taken.
class QOR_BattleChpterInfo : public QOR_ServerData {
public:
    QOR_BattleChpterInfo(u32 chapterId, u32 dungeonCount) : m_chapterId(chapterId), m_dungeonCount(dungeonCount) {}

    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    u32 getChapterID() const { return m_chapterId; }
    /// How many stages count for the rating.
    u32 getDungeonCount() const { return m_dungeonCount; }
    bool getbPerfectRewarded() const { return m_perfectRewarded; }
    u8 getStar() const { return m_star; }

    /// For box 1, 2 or 3.
    bool isBoxTaken(u8 box) const { return m_boxTaken.at(box - 1u); }
    void setBoxTaken(u8 box) { m_boxTaken.at(box - 1u) = true; }

    bool hasDungeons() const { return !m_stages.empty(); }
    /// Null for a stage that has not been fought.
    QOR_Dungeon* queryDungeon(u32 stageId) const;
    void addDungeon(RefPtr<QOR_Dungeon> stage) { m_stages.push_back(std::move(stage)); }
    /// The stars of all stages together.
    u32 getAllStar() const;
    /// 3 with three stars on every stage, 2 with every stage won, otherwise 1.
    u8 getBattleStar() const;

private:
    u32 m_chapterId;
    u32 m_dungeonCount;
    bool m_perfectRewarded = false;
    u8 m_star = 0;
    std::array<bool, campaign::kBoxCount> m_boxTaken{};
    RefList<QOR_Dungeon> m_stages;
};

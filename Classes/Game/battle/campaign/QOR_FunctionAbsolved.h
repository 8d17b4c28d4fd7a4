#pragma once

#include "Game/battle/campaign/progress/QOR_BattleProgress.h"
#include "Game/battle/campaign/progress/QOR_ChapterBestScoreInfo.h"
#include "Game/core/function/QOR_Function.h"

#include <map>
#include <memory>
#include <set>

class QOR_ChapterDataSourceEx;

/// The campaign's controller: it keeps the player's progress and sends the campaign's requests.
class QOR_FunctionAbsolved : public QOR_Function {
public:
    using Difficulty = campaign::Difficulty;

    static constexpr FunctionType kType = FunctionType::Absolved;

    QOR_FunctionAbsolved();
    ~QOR_FunctionAbsolved() override;

    /// An `int` of 2 opens the hard chapters and any other the normal ones; without one the last tab opens.
    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override { SendBattleProgress(); }

    static void SendBattleProgress();
    static void SendBattleInfo(Difficulty list, u32 chapterId);
    static void SendBattleChanllenge(Difficulty list, u32 stageId);
    /// A box is named by the stars that it needs.
    static void SendBattlePerfectReward(u32 chapterId, u8 starNeed);
    static void SendBattleDungeonRaids(u32 stageId);

    // These three give null when there is none.
    QOR_BattleProgress* getBattleProgress(Difficulty list) const;
    QOR_ChapterBestScoreInfo* getChapterBestScoreInfo(u32 chapterId) const;
    QOR_ChapterDataSourceEx* getDataSource(Difficulty list) const;

    /// A perfect chapter has three stars on every stage.
    bool isPerfectPassChapterID(u32 chapterId) const { return m_perfectChapters.contains(chapterId); }
    void addPerfectChapterID(u32 chapterId) { m_perfectChapters.insert(chapterId); }

private:
    void RecvBattleProgress(QOR_MsgBuffer& reply);
    void RecvBattleInfo(QOR_MsgBuffer& reply);

    std::map<Difficulty, std::unique_ptr<QOR_ChapterDataSourceEx>> m_sources;
    RefList<QOR_BattleProgress> m_progress;
    std::set<u32> m_perfectChapters;
    RefList<QOR_ChapterBestScoreInfo> m_bestScores;
};

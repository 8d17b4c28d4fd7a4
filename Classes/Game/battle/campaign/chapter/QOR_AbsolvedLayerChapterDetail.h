#pragma once

#include "Game/battle/campaign/CampaignIds.h"
#include "Game/battle/campaign/QOR_AbsolvedCallBackProcess.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_BattleProgress;
class QOR_ChapterDungeonData;
class QOR_FunctionAbsolved;

/// A chapter's stages and its star boxes. It is empty until its opener has set the callbacks and refreshed it.
class QOR_AbsolvedLayerChapterDetail : public FeatureWindow<QOR_FunctionAbsolved>, public CampaignChild {
public:
    QOR_AbsolvedLayerChapterDetail(RefPtr<QOR_ChapterData> chapter, RefPtr<QOR_BattleProgress> progress);

    /// Also scrolls to the frontier stage.
    void onResetWnd() override;

private:
    void onChapter();
    void onSweep();

    void onFinishedInitialize() override;
    void fitList();
    RefPtr<Node> createPageUnit(const RefPtr<QOR_DungeonTemplate>& stage, int index);
    void scrollToFrontier();
    void showBoxes();
    void followTutorial();
    void onBoxClicked(Node& sender);

    RefPtr<QOR_ChapterData> m_chapter;
    RefPtr<QOR_BattleProgress> m_progress;
    RefPtr<QOR_ChapterDungeonData> m_stages;
    QOR_TableViewDataSource<RefPtr<QOR_DungeonTemplate>> m_source;
    RefPtr<TableView> m_table;

    RefPtr<Node> m_pNodeContainer;
    RefPtr<NineSlice> m_pScaleBg;
    RefPtr<Label> m_pLabelChapterName;
    RefPtr<Label> m_pStarNum;
    /// Marks the list's lower edge.
    RefPtr<Button> m_pBtnReward;
    std::array<RefPtr<MenuItem>, campaign::kBoxCount> m_boxes;
    std::array<RefPtr<Node>, campaign::kBoxCount> m_boxEffects;
    std::array<RefPtr<Label>, campaign::kBoxCount> m_boxNeeds;
};

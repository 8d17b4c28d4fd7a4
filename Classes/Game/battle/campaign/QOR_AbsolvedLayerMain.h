#pragma once

#include "Game/battle/campaign/CampaignIds.h"
#include "Game/battle/campaign/QOR_AbsolvedCallBackProcess.h"
#include "Game/core/window/FeatureWindow.h"

#include <memory>

class QOR_BattleChpterInfo;
class QOR_BattleProgress;
class QOR_FunctionAbsolved;
class QOR_LayerStoryPlayer;
class TutorialPause;

/// The campaign's map under its tabs, and the hub of the campaign: it opens the other windows, runs the fights,
/// sweeps and star boxes, and holds popups back until the player has returned from a battle.
class QOR_AbsolvedLayerMain : public FeatureWindow<QOR_FunctionAbsolved> {
public:
    using Difficulty = campaign::Difficulty;

    /// The tab that shows, and that the next window opens on.
    static inline Difficulty m_nDifficulty = Difficulty::Normal;

    QOR_AbsolvedLayerMain();
    ~QOR_AbsolvedLayerMain() override;

    /// The main scene's current feature window, if that is the campaign.
    static QOR_AbsolvedLayerMain* current();
    /// Shows the popup that announces a new feature: at once, or in the campaign after the fight that opened it.
    static void announce(const RefPtr<QOR_ResWindow>& popup);
    /// The progress in the shown tab; null when the server has sent none.
    static QOR_BattleProgress* shownProgress();

    void showList(Difficulty list);
    bool isChapterDetailShow() const;

    void onResetWnd() override;

private:
    /// When a stage's story is told.
    enum class StoryMoment { BeforeFight = 1, AfterFirstWin = 2 };

    void onFinishedInitialize() override;
    void onEnter() override;
    void onTransitionFinished() override;
    QOR_AbsolvedCallBackProcess createCallbacks();

    // The map and its tabs.
    void ContentOffset();
    void showStatus();
    void followTutorial();
    void onTabClicked(Difficulty tab);
    void showBattleDailyLayer();
    void removeBattleDailyLayer();
    void updateMenuItemStatus();

    // A chapter.
    void onChapterClicked(QOR_ChapterData& chapter);
    void onChapterClicked2(QOR_ChapterData& chapter);
    void onProgress();
    void onChapter();
    void enterChapter();
    void refreshChapterDetail();
    void onDungeonClicked(QOR_DungeonTemplate& stage);
    void pushChild(const auto& window);
    QOR_BattleChpterInfo& chapterRecord() const;
    u8 bestScoreOfStage() const;

    // Star boxes and sweeps.
    void onPerfectRewardClickd(QOR_ChapterData& chapter, u8 box);
    void onSendPerfectReward(QOR_ChapterData& chapter, u8 starNeed);
    void onClosePerfectReward(QOR_ChapterData&) { showMsg(); }
    void RecvBattlePerfectReward(QOR_MsgBuffer& reply);
    void onSweepClicked(QOR_DungeonTemplate& stage);
    void RecvBattleDungeonRaids(QOR_MsgBuffer& reply);

    // Fights.
    void onChallengeClicked(QOR_DungeonTemplate& stage);
    RefPtr<QOR_LayerStoryPlayer> tryCreateStoryPlayer(StoryMoment moment) const;
    bool playPlot();
    void requestBattle();
    void abandonChallenge();
    void RecvBattleChanllenge(QOR_MsgBuffer& reply);
    void recordFight(bool won, u8 stars);
    void queueVictoryStory();
    void checkPerfectReward();

    // The frontier.
    void chanllengeDungeonSuccess(u32 stageId);
    void ChanllengeNewChapter(u32 chapterId, u32 stageId);
    void showGoNextChapter();
    void onNextChapterClicked();

    // The popup queue. The smallest tag shows first, and each popup's close shows the next.
    void pushMsg(const RefPtr<QOR_ResWindow>& popup, int tag);
    void showMsg();
    void onPopupClosed();

    QOR_AbsolvedCallBackProcess m_callbacks;
    RefPtr<TableView> m_map;
    RefPtr<QOR_BattleProgress> m_progress;
    RefPtr<QOR_ChapterData> m_chapter;
    /// Set when a win has opened it.
    RefPtr<QOR_ChapterData> m_nextChapter;
    /// The one being fought or swept.
    RefPtr<QOR_DungeonTemplate> m_stage;
    u8 m_box = 1;
    RefList<Node> m_popups;
    /// Held from the tap on a challenge until its outcome is known.
    std::unique_ptr<TutorialPause> m_tutorialPause;

    RefPtr<Button> m_pBtnNormal;
    RefPtr<Button> m_pBtnHard;
    RefPtr<Button> m_pBtnGod;
    RefPtr<Button> m_pBtnBattleDaily;
    RefPtr<Sprite> m_pDailyRedPoint;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Label> m_pTTFEnergy;
    RefPtr<Label> m_pTTFNextEnergyTime;
};

/*
 * Declares the main window of the world boss, which keeps its lasting state in the controller and
 * holds only nodes and two flags itself. Taps lead to requests, replies come back through the on
 * and recv handlers, and these call the reset and update methods to redraw from the controller.
 */
#pragma once

#include "Game/arena/boss/QOR_FunctionWorldBoss.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_WorldBossNodeBuffer;
class QOR_WorldBossNodeBufferSelf;
class QOR_WorldBossNodeBufferFamliy;

namespace engine {
class ProgressBar;
}

/// The world boss: its blood bar and level, the player's rank and damage, the buffs, the challenge with the wait
/// after it, automatic fighting and the hits of the others; while it is away, the time until it comes.
class QOR_WorldBossLayerMain : public FeatureWindow<QOR_FunctionWorldBoss> {
public:
    QOR_WorldBossLayerMain();
    // Defaulted in the source file, where the included headers complete the node types that are
    // only declared above.
    ~QOR_WorldBossLayerMain() override;

    // Needs the bar and buff nodes from onFinishedInitialize to show everything; those that are
    // null are skipped.
    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void onEnter() override;

    void resetStatus();
    void resetDetail();
    void resetBuffer(boss::BuffKind kind);
    void updateBlood();
    // Runs from the timer and from onResetWnd, and may send a challenge.
    void updateTime();
    void attachesDamage(const RefList<QOR_PlayerBattleInfo>& hits);
    // Doesn't set m_autoPending; updateTime does that before it calls this.
    void challenge();

    void onAutoBattleClicked();
    void onRuleClicked();
    void onDamageRankClicked();
    void onViewRewardClicked();
    void onViewRankClicked();
    void onChanllengeClicked();
    void onRebornChanllengeClicked();
    void onBufferClicked();
    void onBufferSelfClicked();
    void onBufferFamliyClicked();
    /// Opens the buff popup of that kind, unless the buff is bought.
    void openBuffPopup(boss::BuffKind kind);
    void onSelectBuffer(u8 option);
    void onSelectBufferSelf(u8 option);
    void onSelectBufferFamliy(u8 option);

    void recvBuffResult(const boss::BuffReply& reply);
    void onRefresh();
    void onOwnState();
    void onPreviousRecord();
    void onPreviousResult();
    void onCurrentInfo();
    void onHp();
    void onRankSync();
    void onHits(QOR_MsgBuffer& buffer);
    void onBuffNumber(const boss::BuffNumberReply& reply);
    void onReborn(const boss::RebornReply& reply);
    void recvFight(QOR_MsgBuffer& buffer);
    void recvStopped(QOR_MsgBuffer& buffer);

    // Cleared by the first onEnter, so the open request is sent once for each window object.
    bool m_firstEnter = true;
    /// An automatic challenge waits for its reply.
    bool m_autoPending = false;
    // Made in onFinishedInitialize from m_pBloodBar, and checked for null before use.
    RefPtr<engine::ProgressBar> m_bloodBar;
    // The buff nodes are kept here as well as in their parent nodes, so that resetBuffer can reach
    // them by kind.
    RefPtr<QOR_WorldBossNodeBuffer> m_plainNode;
    RefPtr<QOR_WorldBossNodeBufferSelf> m_selfNode;
    RefPtr<QOR_WorldBossNodeBufferFamliy> m_familyNode;

    RefPtr<Label> m_pLabelTitle;
    // These three sprites are hidden at the start; only m_pBloodBar feeds the progress bar.
    RefPtr<Sprite> m_pBloodBar3;
    RefPtr<Sprite> m_pBloodBar2;
    RefPtr<Sprite> m_pBloodBar1;
    RefPtr<Sprite> m_pBloodBar;
    RefPtr<Label> m_pLabelBloodPercent;
    RefPtr<Label> m_pLabelLevel;
    RefPtr<Node> m_pNodeNowReport;
    RefPtr<Button> m_pBtnDamageRank;
    RefPtr<Button> m_pBtnViewReward;
    // The two buttons ending in Close are shown while the boss is away, not for closing a window.
    RefPtr<Button> m_pBtnViewRewardClose;
    RefPtr<Button> m_pBtnViewRankClose;
    RefPtr<Node> m_pNodeBuff;
    RefPtr<Node> m_pNodeBuffSelf;
    RefPtr<Node> m_pNodeBuffFamily;
    RefPtr<Node> m_pNodeClosed;
    RefPtr<Label> m_pLabelDescription;
    RefPtr<Label> m_pLabelTime;
    RefPtr<Node> m_pNodeOpened;
    RefPtr<MenuItem> m_pMenuAutoFight;
    RefPtr<Label> m_pLabelAutoBattleDescription;
    RefPtr<Node> m_pNodeWhenDie;
    RefPtr<Label> m_pLabelRebornTime;
    RefPtr<Label> m_pLabelRebornCost;
    RefPtr<Button> m_pBtnRebornChanllenge;
    RefPtr<Button> m_pBtnChanllenge;
    RefPtr<Node> m_pNodeWhenAlive;
    RefPtr<Label> m_pLabelNowRank;
    RefPtr<Label> m_pLabelTotalDamage;
    RefPtr<Node> m_pNodeDamageArea;
    RefPtr<Node> m_pRankIcon;
};

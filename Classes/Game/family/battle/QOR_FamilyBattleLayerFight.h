#pragma once

#include "Game/core/window/FeatureWindow.h"
#include "Game/family/battle/StageCountdown.h"
#include "Game/family/guild/GuildIds.h"
#include "Game/family/guild/QOR_FamilyBattleRole.h"

class QOR_FunctionFamily;
class QOR_FamilyBattleNodeBuilder;
class QOR_MsgBuffer;

namespace engine {
class ProgressBar;
}

/// The map of a running guild battle: one side's participants as cannons on a field that scrolls sideways, both
/// families' names and scores, the countdown to the next stage, the player's own figures, and the buttons to switch
/// sides, inspect, attack and open the log, the ranks, the chat and the rules.
class QOR_FamilyBattleLayerFight : public FeatureWindow<QOR_FunctionFamily> {
public:
    QOR_FamilyBattleLayerFight();
    ~QOR_FamilyBattleLayerFight() override;

    void onResetWnd() override;
    void updateRoleInfo();
    void updateView(const RefList<QOR_FamilyBattleRole>& roles);
    void onOppoNodeTouched(QOR_FamilyBattleNodeBuilder* builder);
    void updateScore();
    void updateSelfPanel();
    void updateAttackPanel();
    void updateBattleSelfPanel();
    void updateCannon();
    void updateTime();
    void updateImmediately();
    void enterReplayMain();
    void onAttackAnimationDone() {}

    bool isOwnSideShown() const { return m_ownSide; }
    const RefList<QOR_FamilyBattleNodeBuilder>& getBuilders() const { return m_builders; }

    /// Where the map puts participant i, for a window of that height.
    static Vec2 sitePosition(std::size_t i, float height);
    /// How wide the map is for that many participants.
    static float contentWidth(std::size_t count);

protected:
    void onFinishedInitialize() override;
    void onEnter() override;
    void onExit() override;

private:
    void onBtnSelfClicked();
    void onBtnOppoClicked();
    void onBtnRuleClicked();
    void onBtnChatClicked();
    void onBtnRankClicked();
    void onBtnLogClicked();
    void onBtnInspectClicked();
    void onBtnAttackClicked();
    void switchSide(bool ownSide);
    void onBattleInfo();
    void onRoleChanged(QOR_MsgBuffer& reply);
    void onInspect(const guild::BattleTargetReply& reply);
    void onAttack(const guild::BattleTargetReply& reply);
    void onAllIn(QOR_MsgBuffer& reply);
    void onLog();
    void onReplay(QOR_MsgBuffer& reply);
    QOR_FamilyBattleNodeBuilder* builderOf(u32 roleId) const;
    void showControls(bool visible);

    RefPtr<Label> m_pLabelLeft;
    RefPtr<Label> m_pLabelRight;
    RefPtr<Label> m_pLabelScoreCompare;
    RefPtr<Label> m_pLabelTimeDesc;
    RefPtr<Label> m_pLabelTimeLeft;
    RefPtr<Button> m_pBtnSelf;
    RefPtr<Button> m_pBtnOppo;
    RefPtr<Button> m_pBtnReadyRule;
    RefPtr<Node> m_pNodeInspect;
    RefPtr<Label> m_pLabelAttackDesc;
    RefPtr<Label> m_pLabelInspectDesc;
    RefPtr<Node> m_pNodeInspectSelf;
    RefPtr<Label> m_pLabelRoleName;
    RefPtr<Label> m_pLabelAttackedCount;
    RefPtr<Label> m_pLabelHpPercent;
    RefPtr<Node> m_pNodeAttackView;
    RefPtr<Label> m_pLabelBattleRoleName;
    RefPtr<Label> m_pLabelAction;
    RefPtr<Label> m_pLabelEnergyGet;
    RefPtr<Label> m_pLabelEnergyOwner;
    RefPtr<Node> m_pNodeBattleBtns;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Node> m_pNodeCannon;
    RefPtr<Sprite> m_pSpriteCannonSelf;
    RefPtr<Sprite> m_pSpriteBar;
    RefPtr<Label> m_pLabelPercent;
    RefPtr<Node> m_pNodeSiteAni;
    RefPtr<Node> m_pNodeSiteContianer;

    bool m_ownSide = false;
    RefPtr<QOR_FamilyBattleNodeBuilder> m_selected;
    RefList<QOR_FamilyBattleNodeBuilder> m_builders;
    RefList<Node> m_sites;
    RefPtr<engine::ProgressBar> m_bar;
    RefPtr<ScrollView> m_scroll;
    bool m_attacking = false;
    bool m_switching = false;
    StageCountdown m_countdown;
};

#pragma once

#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"
#include "Game/family/guild/QOR_FamilyBattleRole.h"

class QOR_FunctionFamily;

/// A participant's panel in the all-in stage: the participant's figures and fights, and for a rival the all-in
/// with its cool-down.
class QOR_FamilyBattleLayerAttack : public FeatureWindow<QOR_FunctionFamily> {
public:
    QOR_FamilyBattleLayerAttack();

    /// Keeps the participant's record, which a new battle info replaces in the controller.
    void setData(const RefPtr<QOR_FamilyBattleRole>& role);
    void onResetWnd() override;
    void updateAttackStatus();
    void formatTime();
    void updateTime();
    void onCommitClicked();
    void onPressReplay(u64 replayId);
    bool isHide() const;

protected:
    void onFinishedInitialize() override;
    void onExit() override;

private:
    bool isOpponent() const;
    i64 coolDownLeft() const;
    void onRoleChanged(QOR_MsgBuffer& reply);
    void onAllIn();

    RefPtr<NineSlice> m_pScaleBk;
    RefPtr<NineSlice> m_pScaleTitle;
    RefPtr<NineSlice> m_pSpriteInner;
    RefPtr<Label> m_pLabelTitle;
    RefPtr<Menu> m_pMenuClose;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Label> m_pLabelBattleRoleName;
    RefPtr<Label> m_pLabelAction;
    RefPtr<Label> m_pLabelEnergyGet;
    RefPtr<Label> m_pLabelEnergyOwner;
    RefPtr<Node> m_pNodeBattleDisplayLeft;
    RefPtr<Button> m_pBtnAttack;
    RefPtr<Label> m_pLabelTimeLeft;
    RefPtr<Sprite> m_pSpriteSelfIcon;
    RefPtr<Sprite> m_pSpriteOppoIcon;
    RefPtr<Label> m_pLabelTips;

    RefPtr<QOR_FamilyBattleRole> m_role;
    RefList<QOR_FamilyBattleLog> m_logs;
    QOR_TableViewDataSource<RefPtr<QOR_FamilyBattleLog>> m_source;
    RefPtr<TableView> m_table;
};

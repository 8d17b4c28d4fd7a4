/*
 * Declares the result window, the row it shows per participant, and the reward window that the
 * result and sign-up windows open. The result window keeps one data source and one table per side;
 * both sources feed rows of the same class, and the turn method called on a row decides its side.
 * Participant rows arrive with a server reply after the window is set up, while names and scores
 * come from the controller.
 */
#pragma once

#include "Game/core/lists/QOR_SelectUnitDataSource.h"
#include "Game/core/window/FeatureWindow.h"
#include "Game/family/battle/StageCountdown.h"
#include "Game/family/guild/QOR_FamilyBattleRole.h"

class QOR_FunctionFamily;
class QOR_MsgBuffer;

/// The last guild battle: both families' participants side by side, the scores, who won, and the countdown to the
/// next sign-up.
class QOR_FamilyBattleLayerResult : public FeatureWindow<QOR_FunctionFamily> {
public:
    QOR_FamilyBattleLayerResult();
    ~QOR_FamilyBattleLayerResult() override;

    // Makes a row for the left table, with the own side's look, placed at the cell's centre. The
    // index plays no part.
    RefPtr<Node> createAtkUnit(const RefPtr<QOR_FamilyBattleRole>& role, int index);
    RefPtr<Node> createDefUnit(const RefPtr<QOR_FamilyBattleRole>& role, int index);
    void updateTime();

protected:
    void onFinishedInitialize() override;

private:
    void onBtnRewardClicked();
    void onBtnHelpClicked();
    void onShow(QOR_MsgBuffer& reply);
    void onBattleInfo();

    RefPtr<Label> m_pLabelStage;
    RefPtr<Label> m_pLabelTimeDesc;
    RefPtr<Label> m_pLabelTimeLeft;
    RefPtr<Label> m_pLabelSelfName;
    RefPtr<Label> m_pLabelOppoName;
    RefPtr<Label> m_pLabelScoreCompare;
    RefPtr<Node> m_pNodeLeftContainer;
    RefPtr<Node> m_pNodeRightContainer;
    RefPtr<Sprite> m_pSpriteWin;
    RefPtr<Sprite> m_pSpriteLose;

    // Both sources are declared before the tables, so they outlive the window's table references.
    QOR_SelectUnitDataSource<RefPtr<QOR_FamilyBattleRole>> m_left;
    QOR_SelectUnitDataSource<RefPtr<QOR_FamilyBattleRole>> m_right;
    RefPtr<TableView> m_leftTable;
    RefPtr<TableView> m_rightTable;
    StageCountdown m_countdown;
};

/// One participant in the result: name, level, head, score and energy, on its side's panel.
class QOR_FamilyBattleNodeResult : public QOR_ResWindow {
public:
    // The role is given here because onFinishedInitialize fills the labels from it.
    explicit QOR_FamilyBattleNodeResult(RefPtr<QOR_FamilyBattleRole> role = nullptr);

    bool setData(const RefPtr<QOR_FamilyBattleRole>& role);
    void turnRight();
    void turnLeft();

    static Size getNodeSize() { return nodeSizeOf<QOR_FamilyBattleNodeResult>(); }

protected:
    void onFinishedInitialize() override;

private:
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelScore;
    RefPtr<Label> m_pLabelEnergyOwner;
    RefPtr<Label> m_pLabelEnergyGet;
    RefPtr<Label> m_pLabelLevel;
    RefPtr<Node> m_pNodeSize;
    RefPtr<Node> m_pNodeInfo;
    RefPtr<Node> m_pNodeAvatar;
    RefPtr<Node> m_pNodeIcon;
    RefPtr<NineSlice> m_pSpriteSelfPanel;
    RefPtr<NineSlice> m_pSpriteOppoPanel;
    RefPtr<Sprite> m_pSpriteSelfCell;
    RefPtr<Sprite> m_pSpriteOppoCell;

    // May be null; the labels are then left unfilled.
    RefPtr<QOR_FamilyBattleRole> m_role;
};

/// The battle's rewards, as the family table lists them.
class QOR_FamilyBattleLayerReward : public FeatureWindow<QOR_FunctionFamily> {
public:
    QOR_FamilyBattleLayerReward();

protected:
    void onFinishedInitialize() override;

private:
    RefPtr<Node> m_pNodeContainer;
};

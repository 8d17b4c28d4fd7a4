#pragma once

#include "Game/arena/ladder/QOR_RankPvpData.h"
#include "Game/core/window/QOR_ResWindow.h"

/// One player on the ladder, with the button to fight them or, on the own row, to arrange the team.
class QOR_PvpRankNode : public QOR_ResWindow {
public:
    using RowCallback = std::function<void(const QOR_RankPvpData&)>;
    using RoleCallback = std::function<void(u32 roleId)>;

    QOR_PvpRankNode();

    /// The tutorial can point only at a cell that is its target.
    static RefPtr<QOR_PvpRankNode> create(RefPtr<QOR_RankPvpData> row, bool isTutorialTarget);
    static Size getUnitSize() { return nodeSizeOf<QOR_PvpRankNode>(); }

    void SetDataPvpData(RefPtr<QOR_RankPvpData> row);
    void setFightProcess(RowCallback callback) { m_onFight = std::move(callback); }
    void setFormationProcess(Callback callback) { m_onFormation = std::move(callback); }
    void setCompareProcess(RoleCallback callback) { m_onCompare = std::move(callback); }

    void onResetWnd() override;

private:
    void showRank(u16 rank);
    void onFightClicked();
    void onAdjustFormationClicked();
    void onCompareClick();

    RefPtr<QOR_RankPvpData> m_row;
    RowCallback m_onFight;
    Callback m_onFormation;
    RoleCallback m_onCompare;

    RefPtr<NineSlice> m_pScale9SpriteBG;
    std::array<RefPtr<Node>, 3> m_medals;
    RefPtr<Node> m_pNodeRank4to10;
    RefPtr<Node> m_pNodeRankAfter10;
    RefPtr<Label> m_pLabelRoleRank;
    RefPtr<Sprite> m_pSpriteIcon;
    RefPtr<Label> m_pLabelLevel;
    RefPtr<Label> m_pLabelRoleName;
    RefPtr<Label> m_pLabelFightPower;
    RefPtr<Node> m_pNodeBattle;
    RefPtr<Node> m_pNodeSelf;
    RefPtr<Button> m_pBtnFight;
};

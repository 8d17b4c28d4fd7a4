/*
 * Declares the window that merges both sides into one ranking and the row widget it creates for
 * each entry. The window owns the sorted list and the table source, and the row gets its rank and
 * flags from outside because it knows only its own role.
 */
#pragma once

#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"
#include "Game/family/battle/NoticeBarHider.h"
#include "Game/family/guild/QOR_FamilyBattleRole.h"

class QOR_FunctionFamily;

/// The participants of both families, the highest score on top.
class QOR_FamilyBattleLayerRank : public FeatureWindow<QOR_FunctionFamily> {
public:
    QOR_FamilyBattleLayerRank();

    bool isInFamily(const std::string& name) const;
    /// Both sides, the lowest score first.
    static RefList<QOR_FamilyBattleRole> rankList(const RefList<QOR_FamilyBattleRole>& own,
                                                  const RefList<QOR_FamilyBattleRole>& rivals);

protected:
    void onFinishedInitialize() override;
    void onEnter() override;
    void onExit() override;

private:
    RefPtr<NineSlice> m_pSpritePanel;
    RefPtr<Node> m_pNodeContainer;

    // The row callback derives ranks from this list's size, so it has to hold the same entries as
    // m_source.
    RefList<QOR_FamilyBattleRole> m_ranked;
    // Declared before m_table, so the window drops its table reference before the source is
    // destroyed.
    QOR_TableViewDataSource<RefPtr<QOR_FamilyBattleRole>> m_source;
    RefPtr<TableView> m_table;
    NoticeBarHider m_noticeBar;
};

/// One line of the ranks.
class QOR_FamilyBattleNodeRank : public QOR_ResWindow {
public:
    QOR_FamilyBattleNodeRank();

    bool setData(const RefPtr<QOR_FamilyBattleRole>& role, int rank, bool isSelf, bool ownFamily);
    void onResetWnd() override;

    static Size getNodeSize() { return nodeSizeOf<QOR_FamilyBattleNodeRank>(); }

private:
    RefPtr<Node> m_pNodeSize;
    RefPtr<Node> m_pNodeNormal;
    RefPtr<Node> m_pNodeSelf;
    RefPtr<Label> m_pLabelRank;
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelScore;

    RefPtr<QOR_FamilyBattleRole> m_role;
    int m_rank = 0;
    bool m_isSelf = false;
    bool m_ownFamily = false;
};

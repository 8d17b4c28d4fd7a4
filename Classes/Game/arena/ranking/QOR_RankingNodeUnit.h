#pragma once

#include "Game/arena/ranking/QOR_RankingData.h"
#include "Game/core/window/QOR_ResWindow.h"

/// One row of a ranking list. A subclass adds the figure that its list is about.
class QOR_RankingNodeUnit : public QOR_ResWindow {
public:
    explicit QOR_RankingNodeUnit(std::string layoutPath = "res/rank_node_lv.ccbi");

    static Size getNodeSize() { return nodeSizeOf<QOR_RankingNodeUnit>(); }

    /// Null is ignored.
    void setData(const RefPtr<QOR_RankingData>& row);

protected:
    virtual void setDesc(const QOR_RankingData&) {}

    /// The figure.
    RefPtr<Label> m_pDesc1;

private:
    void setBase(const QOR_RankingData& row);
    bool isOwnRow() const;
    void onIconClicked();
    void onAddFriendClicked();

    u32 m_roleId = 0;

    RefPtr<Label> m_pLabelRoleRank;
    RefPtr<Sprite> m_pRoleHeader;
    RefPtr<Node> m_pNodeLv;
    /// The player's name and their family's.
    RefPtr<Label> m_pDesc0;
    RefPtr<Label> m_pDesc2;
};

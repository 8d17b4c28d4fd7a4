#pragma once

#include "Game/core/window/QOR_MsgWindow.h"
#include "Game/items/data/QOR_ItemAblity.h"

/// The head of an item's details: its icon, name, stars, stats and description. It follows an owned item as that is
/// strengthened or enhanced.
class QOR_ItemNodeBacicInfo : public QOR_MsgWindow, public QOR_ItemAblity {
public:
    QOR_ItemNodeBacicInfo();

    void hideDesc() { m_pLabelDescription->setVisible(false); }

    void onResetWnd() override;

private:
    void onRefresh() override { onResetWnd(); }
    void syncData();

    void setName(std::string_view name, u16 level, u16 rank);
    void setProperty(const std::vector<std::string>& lines);

    RefPtr<Node> m_pNodeEquip;
    RefPtr<Label> m_pLabelName;
    RefPtr<Node> m_pNodeStar;
    RefPtr<Label> m_pLabelProperty;
    RefPtr<Label> m_pLabelDescription;
};

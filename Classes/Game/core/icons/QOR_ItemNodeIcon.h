#pragma once

#include "Game/core/icons/QOR_IconNodeBase.h"
#include "Game/items/data/QOR_ItemAblity.h"
#include "Game/items/detail/ItemPage.h"

/// The icon of an owned item or an item template; a tap opens its details. It is 96 x 96 and centred on its
/// origin; a name hangs below it, down to -90.
class QOR_ItemNodeIcon : public QOR_IconNodeBase, public QOR_ItemAblity {
public:
    using TemplateHandler = std::function<void(QOR_ItemNodeIcon&, QOR_ItemTemplate&, u16 level, u16 rank)>;
    using DataHandler = std::function<void(QOR_ItemNodeIcon&, QOR_ItemData&)>;

    static RefPtr<QOR_ItemNodeIcon> create() { return make<QOR_ItemNodeIcon>(); }

    /// Replaces both handlers; either may be empty. An owned item prefers the second.
    void setIconClicked(TemplateHandler onTemplate, DataHandler onData);
    /// The default handlers.
    static void onItemTemplateClicked(QOR_ItemNodeIcon& icon, QOR_ItemTemplate& itemTemplate, u16 level, u16 rank);
    static void onItemDataClicked(QOR_ItemNodeIcon& icon, QOR_ItemData& item);

    /// The page at which the details of an owned item open.
    ItemPage getEnterType() const { return m_enterType; }
    void setEnterType(ItemPage page) { m_enterType = page; }
    /// Shows an owned item whose tap only informs: of its suit, or else of its template.
    void showInList(QOR_ItemData& item);

    void setItemName(const UiText& name);
    Label* getNameLabel() const { return m_name; }

    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void onRefresh() override { onResetWnd(); }
    void invokeIconClick() override;

    ItemPage m_enterType = ItemPage::Suit;
    TemplateHandler m_onTemplateClicked = onItemTemplateClicked;
    DataHandler m_onDataClicked = onItemDataClicked;
    RefPtr<Label> m_name;
};

#pragma once

#include "Game/items/list/ItemCell.h"
#include "Game/items/list/ItemListIds.h"

#include <array>

/// The list cell of a piece of equipment, a box or any other item. Its usage says which buttons it offers.
class QOR_NodeItemUnit : public ItemCell {
public:
    static RefPtr<QOR_NodeItemUnit> create() { return make<QOR_NodeItemUnit>(); }
    /// Null without an item.
    static RefPtr<QOR_NodeItemUnit> create(QOR_ItemData* item, item::Display display);
    /// Complete for a list, and placed in the middle of its table cell. Null without an item.
    static RefPtr<QOR_NodeItemUnit> createRow(QOR_ItemData* item, item::Display display, int usage,
                                              const QOR_ItemSelector* selector);

    /// False, and nothing is drawn, for null.
    bool setData(QOR_ItemData* item, item::Display display);
    /// A mask of `item::usage` bits.
    void setUsage(int usage);

    void onResetWnd() override;

private:
    void loadUI() override;
    void loadAttributes();
    void loadButtons();

    void resetBaseInfo();
    void resetProperty();
    void showWearer();
    void showQuota();

    u16 boxesAtOnce() const;
    void openBoxes(u16 count) const;

    item::Display m_display = item::Display::Plain;

    RefPtr<Node> m_attributeNode;
    std::array<RefPtr<Label>, 4> m_attributes;
    RefPtr<Label> m_wearer;
    RefPtr<Node> m_improveButtons;
    RefPtr<Button> m_openMore;
    RefPtr<Button> m_openOne;
    RefPtr<Button> m_choose;
    RefPtr<Node> m_useRow;
    RefPtr<Button> m_use;
    RefPtr<Label> m_quota;
};

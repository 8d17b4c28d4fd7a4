/*
 * Shows an item's facts from a template, a level and a rank, be it an owned item or a bare
 * template. Replies to strengthening and enhancing run syncData, which hands the item to
 * setItemData again, because onResetWnd draws from the stored level and rank and not from the
 * item.
 */
#include "Game/items/detail/QOR_ItemNodeBacicInfo.h"

#include "Game/core/helper/Holders.h"
#include "Game/core/icons/QOR_ItemNodeIcon.h"
#include "Game/core/text/LevelTexts.h"
#include "Game/items/data/QOR_ItemData.h"
#include "Game/items/data/QOR_ItemTemplate.h"
#include "Game/items/detail/ItemHeading.h"

QOR_ItemNodeBacicInfo::QOR_ItemNodeBacicInfo() : QOR_MsgWindow("res/item_node_basic_info.ccbi")
{
    bindSize();
    QOR_BIND(m_pNodeEquip, m_pLabelName, m_pNodeStar, m_pLabelProperty, m_pLabelDescription);
    onReply(item::msg::AutoStrengthenReply, &QOR_ItemNodeBacicInfo::syncData);
    onReply(item::msg::StrengthenReply, &QOR_ItemNodeBacicInfo::syncData);
    onReply(item::msg::EnhanceReply, &QOR_ItemNodeBacicInfo::syncData);
}

void QOR_ItemNodeBacicInfo::syncData()
{
    // With a bare template there is no owned item to take new values from, so the replies change
    // nothing.
    if (m_item)
        setItemData(m_item);
}

void QOR_ItemNodeBacicInfo::onResetWnd()
{
    if (!m_itemTemplate)
        return;

    QOR_ItemNodeIcon* icon = refillWith<QOR_ItemNodeIcon>(*m_pNodeEquip);
    icon->setItemTemplate(m_itemTemplate);
    icon->setTouchEnableEx(false);

    setName(m_itemTemplate->getName(), m_level, m_rank);
    item::showGrade(*m_pNodeStar, *m_pLabelName, m_itemTemplate->getItemStar());
    m_pLabelDescription->setText(m_itemTemplate->getDesc());
    setProperty(m_itemTemplate->getAttributeString(m_level, u8(m_rank)));
}

void QOR_ItemNodeBacicInfo::setName(std::string_view name, u16 level, u16 rank)
{
    // The rank goes into the name of any item; the level is added for equipment only.
    const std::string ranked = QOR_ItemData::getName(name, rank);
    m_pLabelName->setText(m_itemTemplate->getIsEquip() ? withLevel(level, ranked) : ranked);
}

void QOR_ItemNodeBacicInfo::setProperty(const std::vector<std::string>& lines)
{
    std::string text;
    // Two stats share a row: A, B and C become A and B on the first, a line break, and C on the
    // second.
    for (std::size_t index = 0; index < lines.size(); ++index)
        text += lines[index] + (index % 2 == 0 ? "  " : "  \n");
    m_pLabelProperty->setText(text);
}

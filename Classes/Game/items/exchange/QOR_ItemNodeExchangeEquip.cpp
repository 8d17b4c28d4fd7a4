/*
 * Shows one piece as a row of the exchange list and passes a tap on its button to the owner's
 * callback. setData stores the piece and redraws the row through onResetWnd; what the exchange
 * then does is up to the callback from setExchangeProc.
 */
#include "Game/items/exchange/QOR_ItemNodeExchangeEquip.h"

#include "Game/core/helper/Holders.h"
#include "Game/core/icons/QOR_ItemNodeIcon.h"
#include "Game/core/icons/QOR_PartnerNodeIcon.h"
#include "Game/items/data/ItemTraits.h"
#include "Game/items/data/QOR_ItemData.h"
#include "Game/items/data/QOR_ItemTemplate.h"
#include "Game/items/detail/ItemDetailIds.h"
#include "Game/items/detail/ItemHeading.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

QOR_ItemNodeExchangeEquip::QOR_ItemNodeExchangeEquip() : QOR_ResWindow("res/item_node_exchange_equip.ccbi")
{
    bindSize();
    QOR_BIND(m_pNodeItemIcon, m_pLabelName, m_pNodeTargetPartner, m_pNodeStar, m_pLabelAttribute1, m_pLabelAttribute2);
    QOR_BIND(m_pMenuExchange);
    QOR_TAP(onExchangeClicked);
}

RefPtr<QOR_ItemNodeExchangeEquip> QOR_ItemNodeExchangeEquip::create(bool isTutorialTarget)
{
    const auto cell = make<QOR_ItemNodeExchangeEquip>();
    // Cells other than the target withdraw their nodes from the tutorial, so that it finds the
    // button of the intended row.
    if (cell && !isTutorialTarget)
        cell->ignoreTutorialNodes();
    return cell;
}

void QOR_ItemNodeExchangeEquip::setData(QOR_ItemData* piece)
{
    m_item = piece;
    onResetWnd();
}

void QOR_ItemNodeExchangeEquip::onResetWnd()
{
    // A null piece leaves the drawing as it was, while onExchangeClicked ignores taps from then
    // on.
    if (!m_item)
        return;
    showIcon();
    m_pLabelName->setText(m_item->getName());
    item::showGrade(*m_pNodeStar, *m_pLabelName, item::starOf(*m_item));
    setProperty(m_item->getAttributeString());
    showWearer();
}

void QOR_ItemNodeExchangeEquip::showIcon()
{
    QOR_ItemNodeIcon* icon = refillWith<QOR_ItemNodeIcon>(*m_pNodeItemIcon);
    icon->showInList(*m_item);
    icon->setTitle(item::levelTitle(m_item->getLevel()));
}

void QOR_ItemNodeExchangeEquip::showWearer()
{
    // Emptied first, so that a cell given another piece does not keep the former wearer's icon. A
    // wearer id of 0 means that nobody wears the piece.
    m_pNodeTargetPartner->removeAllChildren();
    if (const u64 wearerUid = m_item->getTargetPartnerID()) {
        QOR_PartnerNodeIcon* icon = m_pNodeTargetPartner->emplaceChild<QOR_PartnerNodeIcon>();
        icon->setUid(wearerUid);
        icon->setTitle(item::text::InUse);
    }
}

void QOR_ItemNodeExchangeEquip::setProperty(const std::vector<std::string>& stats)
{
    constexpr std::size_t kMostStats = 4;
    if (stats.size() > kMostStats)
        return;
    // Rounds up, so the first line gets the odd one: three stats split into 2 and 1, and a single
    // stat leaves the second line empty.
    const auto middle = stats.begin() + (std::ssize(stats) + 1) / 2;
    m_pLabelAttribute1->setText(fmt::to_string(fmt::join(stats.begin(), middle, "   ")));
    m_pLabelAttribute2->setText(fmt::to_string(fmt::join(middle, stats.end(), "   ")));
}

void QOR_ItemNodeExchangeEquip::onExchangeClicked()
{
    if (m_item && m_onExchange)
        m_onExchange(*m_item);
}

/*
 * Draws a debris row: the icon, the description, the owned and needed counts, and a combine button
 * that shows once there is enough. The widgets are made in loadUI and filled by onResetWnd, so
 * loadUI has to run before setData. A tap on the button goes out through the selector's compose
 * callback.
 */
#include "Game/items/list/QOR_NodeDebrisUnit.h"

#include "Game/core/Theme.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/icons/QOR_ItemNodeIcon.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/items/list/ItemListIds.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

#include <fmt/format.h>

namespace {

constexpr int kCombineTutorialTag = 1083;

} // namespace

RefPtr<QOR_NodeDebrisUnit> QOR_NodeDebrisUnit::create(QOR_ItemData* item, bool isTutorialTarget)
{
    const auto cell = make<QOR_NodeDebrisUnit>();
    if (!cell || !cell->setData(item))
        return nullptr;
    // Only a tutorial target starts the timer, so check does not offer the buttons of other rows.
    if (isTutorialTarget)
        cell->startTimer(&QOR_NodeDebrisUnit::check);
    return cell;
}

void QOR_NodeDebrisUnit::loadUI()
{
    m_composeNode = root()->emplaceChild<Node>();
    const Button* button = addButton(*m_composeNode, item::text::Combine, Place::Outer, "onComposeClicked",
                                     [this] { report(&QOR_ItemSelector::compose); });
    // This empty node marks the button's position for the tutorial. As a child of the compose node
    // it is hidden along with the button.
    m_tutorialAnchor = m_composeNode->emplaceChild<Node>();
    m_tutorialAnchor->setTag(kCombineTutorialTag);
    m_tutorialAnchor->setPosition(button->position());

    addLabel(*root(), {214, kNoteY}, {1, 0.5f}, theme::Hint)->setText(getMsg(item::text::DebrisOwned));
    m_count = addLabel(*root(), {222, kNoteY}, {0, 0.5f}, theme::Green);
    m_count->setMaxWidth(kTextRight - 222);
}

void QOR_NodeDebrisUnit::check(float)
{
    instance<QOR_TutorialManager>().offerNode(*m_tutorialAnchor);
}

bool QOR_NodeDebrisUnit::setData(QOR_ItemData* item)
{
    m_item = item;
    onResetWnd();
    return item != nullptr;
}

void QOR_NodeDebrisUnit::onResetWnd()
{
    if (!m_item || !m_item->getItemTemplate())
        return;
    QOR_ItemNodeIcon& icon = showHeading();
    icon.setItemData(m_item);
    icon.setIconClicked({}, onDebrisDetail);
    icon.enableShadow(true);
    showDescription();

    const u16 needed = m_item->getItemTemplate()->getComposeNeedCount();
    // With 30 owned of 50 needed the label reads 30/50 and the button is hidden; at 50/50 it
    // appears.
    m_count->setText(fmt::format("{}/{}", m_item->getCount(), needed));
    m_composeNode->setVisible(m_item->getCount() >= needed);
}

void QOR_NodeDebrisUnit::onDebrisDetail(QOR_ItemNodeIcon& icon, QOR_ItemData& debris)
{
    if (QOR_ItemTemplate* whole = findItemTemplate(debris.getItemTemplate()->getComposeID()))
        QOR_ItemNodeIcon::onItemTemplateClicked(icon, *whole, 1, 0);
}

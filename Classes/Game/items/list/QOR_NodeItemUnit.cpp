/*
 * Builds a list row for an item and fills it by display kind, while a separate usage mask decides
 * which buttons show. The widgets are made once in loadUI; later calls only show, hide or refill
 * them. createRow sets the item before the usage, because the open buttons depend on the item's
 * count. Taps leave through the selector, and those on the open buttons carry the number of boxes
 * as well.
 */
#include "Game/items/list/QOR_NodeItemUnit.h"

#include "Game/commerce/recharge/QOR_RechargeSystem.h"
#include "Game/core/Theme.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/icons/QOR_ItemNodeIcon.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/items/detail/ItemHeading.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"

#include <fmt/format.h>

using namespace item;

namespace {

constexpr u16 kMostBoxesAtOnce = 10;
constexpr float kAttributeWidth = 130;

} // namespace

RefPtr<QOR_NodeItemUnit> QOR_NodeItemUnit::create(QOR_ItemData* item, Display display)
{
    const auto cell = create();
    return cell && cell->setData(item, display) ? cell : nullptr;
}

RefPtr<QOR_NodeItemUnit> QOR_NodeItemUnit::createRow(QOR_ItemData* item, Display display, int usage,
                                                     const QOR_ItemSelector* selector)
{
    const auto cell = create(item, display);
    if (!cell)
        return nullptr;
    cell->setUsage(usage);
    cell->setSelector(selector);
    cell->centerInRow();
    return cell;
}

void QOR_NodeItemUnit::loadUI()
{
    loadAttributes();
    loadButtons();
    // Hides the button groups until a caller passes a mask. This has to follow loadButtons, which
    // makes the nodes that setUsage touches.
    setUsage(usage::None);
}

void QOR_NodeItemUnit::loadAttributes()
{
    m_attributeNode = root()->emplaceChild<Node>();
    for (std::size_t index = 0; index < m_attributes.size(); ++index) {
        // The four labels fill two columns and two rows: index 0 sits at kTextLeft and height 2,
        // index 3 at kTextLeft + 130 and height -34.
        const Vec2 position{kTextLeft + float(index % 2) * kAttributeWidth, index < 2 ? 2.0f : -34.0f};
        m_attributes[index] = addLabel(*m_attributeNode, position, {0, 0.5f}, theme::Text);
        m_attributes[index]->setMaxWidth(kAttributeWidth - 14);
    }
    m_wearer = addLabel(*m_attributeNode, {kTextRight, kNoteY}, {1, 0.5f}, theme::Green);
    m_wearer->setFontSize(18);
    m_wearer->setMaxWidth(212);
}

void QOR_NodeItemUnit::loadButtons()
{
    using enum Place;
    // Captures the member pointer and not the callback, since the buttons are made before
    // setSelector is called.
    const auto reporting = [this](auto action) { return [this, action] { report(action); }; };

    // The count is worked out at the tap, not when the button is made, so it follows the item's
    // current count.
    m_openMore = addButton(*root(), text::OpenMore, Outer, "onOpenMoreClicked", [this] { openBoxes(boxesAtOnce()); });
    m_openOne = addButton(*root(), text::OpenOne, Inner, "onOpenOneClicked", [this] { openBoxes(1); });
    m_choose = addButton(*root(), common::text::Select, Outer, "onChooseClicked", reporting(&QOR_ItemSelector::choose));
    addButton(*root(), text::EquipButton, Inner, "onEquipUpClicked", reporting(&QOR_ItemSelector::equip))
        ->setVisible(false);

    m_improveButtons = root()->emplaceChild<Node>();
    addButton(*m_improveButtons, text::EnhanceButton, Inner, "onEnhanceClicked", reporting(&QOR_ItemSelector::enhance));
    addButton(*m_improveButtons, text::LevelUpButton, Outer, "onLevelUpClicked", reporting(&QOR_ItemSelector::levelUp));

    m_useRow = root()->emplaceChild<Node>();
    m_use = addButton(*m_useRow, text::UseButton, Outer, "onUseClicked", reporting(&QOR_ItemSelector::use));
    addLabel(*m_useRow, {222, kNoteY}, {1, 0.5f}, theme::Hint)->setText(getMsg(text::UsesLeft));
    m_quota = addLabel(*m_useRow, {230, kNoteY}, {0, 0.5f}, theme::Gold);
    m_quota->setText("0");
}

bool QOR_NodeItemUnit::setData(QOR_ItemData* item, Display display)
{
    m_item = item;
    m_display = display;
    onResetWnd();
    return item != nullptr;
}

void QOR_NodeItemUnit::setUsage(int mask)
{
    const bool opens = mask & usage::Open;
    m_improveButtons->setVisible(mask & usage::Improve);
    m_useRow->setVisible(mask & usage::Use);
    m_choose->setVisible(mask & usage::Choose);
    m_openMore->setVisible(opens);
    // With a single box both buttons would open the same number, so only the first is shown. With
    // 3 boxes the first one's title gets 3, and with 25 it gets 10, the cap.
    m_openOne->setVisible(opens && boxesAtOnce() > 1);
    if (opens && m_item)
        m_openMore->setTitle(fillMsg(text::OpenSome, boxesAtOnce()));
}

void QOR_NodeItemUnit::onResetWnd()
{
    // Without an item or its template the row keeps what it showed before.
    if (!m_item || !m_item->getItemTemplate())
        return;
    resetBaseInfo();
    // The wearer label is a child of this node too, so other displays hide it together with the
    // stats.
    m_attributeNode->setVisible(m_display == Display::Equipment);
    if (m_display == Display::Equipment)
        resetProperty();
}

void QOR_NodeItemUnit::resetBaseInfo()
{
    QOR_ItemNodeIcon& icon = showHeading();
    icon.showInList(*m_item);

    if (m_display == Display::Equipment) {
        showWearer();
        icon.setTitle(levelTitle(m_item->getLevel()));
    } else if (m_display == Display::Treasure) {
        showQuota();
        icon.setNumStatus(m_item->getCount());
        showDescription();
    }
}

void QOR_NodeItemUnit::resetProperty()
{
    const std::vector<std::string> lines = m_item->getAttributeString();
    // Labels without a line are cleared, so a refilled row keeps no stats of the previous item.
    // Lines after the fourth are not shown.
    for (std::size_t index = 0; index < m_attributes.size(); ++index)
        m_attributes[index]->setText(index < lines.size() ? lines[index] : "");
}

void QOR_NodeItemUnit::showWearer()
{
    const u64 uid = m_item->getTargetPartnerID();
    // A uid of 0 means that nobody wears the piece. That, or a uid with no partner behind it,
    // clears the label.
    const QOR_PartnerData* wearer = uid ? instance<QOR_PartnerDataCenter>().getPartnerDataByUid(uid) : nullptr;
    m_wearer->setText(wearer ? fillMsg(text::WornBy, wearer->getName()) : "");
}

void QOR_NodeItemUnit::showQuota()
{
    u16 left = 0;
    u16 total = 0;
    // When the lookup returns false, the label and the button stay as they are; in a new row the
    // label is the 0 from loadButtons.
    if (!instance<QOR_RechargeSystem>().getLeftTimesByTypeID(m_item->getTypeID(), left, total))
        return;
    m_quota->setText(fmt::format("{}/{}", left, total));
    m_use->setEnabled(left != 0);
}

u16 QOR_NodeItemUnit::boxesAtOnce() const
{
    return m_item ? std::min(m_item->getCount(), kMostBoxesAtOnce) : u16{0};
}

void QOR_NodeItemUnit::openBoxes(u16 count) const
{
    // A window fills in only the callbacks it needs, so openBox may be empty, and calling an empty
    // std::function throws.
    if (m_item && m_selector && m_selector->openBox)
        m_selector->openBox(*m_item, count);
}

/*
 * Shows the player's items in one table whose source is swapped between three sorted lists, one
 * for each page. Buttons in the cells reach static handlers through m_selector, and these send a
 * request and show the loading state. The reply handlers remove that state, rebuild the lists
 * concerned, reload the table in place and then call onResetWnd for the count and the red points.
 * The lists are filled separately from the data centre, so a change there reaches the table only
 * through a refresh followed by a reload.
 */
#include "Game/items/bag/QOR_LayerStoreHouse.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/lists/UnitSource.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/core/reward/RewardViews.h"
#include "Game/items/bag/BagIds.h"
#include "Game/items/bag/BagRules.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/items/detail/QOR_ItemLayerDetail.h"
#include "Game/items/list/QOR_NodeDebrisUnit.h"
#include "Game/items/list/QOR_NodeItemUnit.h"
#include "Game/shell/functions/QOR_FunctionUnlockManager.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"
#include "Game/shell/tutorial/TutorialHold.h"

namespace msg = item::msg;
using NSGameHelper::reloadTableViewNoChangePos;

namespace {

const QOR_ItemDataCenter& owned()
{
    return instance<QOR_ItemDataCenter>();
}

// Chooses the action offered by a cell on the items page: usable items can be used and boxes
// opened, while the rest, such as food, offer none.
int usageOf(const QOR_ItemData& treasure)
{
    switch (treasure.getItemTemplate()->getType()) {
    case ItemType::Usable: return item::usage::Use;
    case ItemType::Box: return item::usage::Open;
    default: return item::usage::None;
    }
}

void onEquipLevelUpCallBack(QOR_ItemData& piece)
{
    pushDetailWindow(QOR_ItemLayerDetail::createByItemData(piece, ItemPage::Strengthen));
}

void onEnhanceEquipCallBack(QOR_ItemData& piece)
{
    // Until the refine function is unlocked, a tap on enhance does nothing.
    if (instance<QOR_FunctionUnlockManager>().isOpen(unlock::Refine))
        pushDetailWindow(QOR_ItemLayerDetail::createByItemData(piece, ItemPage::Enhance));
}

} // namespace

QOR_LayerStoreHouse::QOR_LayerStoreHouse() : FeatureWindow("res/item_layer_debrislist.ccbi")
{
    setHeaderVisible(false);
    QOR_BIND(m_pPageEquipBtn, m_pPageDebrisBtn, m_pPageItemBtn, m_pNodeDebrisNum, m_pNodeItemNum, m_pItemCount,
             m_pScrollsize, m_pNodeEmpty);
    QOR_TAP(onEquipPageClicked);
    QOR_TAP(onItemDebrisClicked);
    QOR_TAP(onItemPageClicked);
    bindTap("onCloseClick", [] { enterFunction(FunctionType::Home); });
    onReply(msg::UseReply, &QOR_LayerStoreHouse::onUseReply);
    onReply(msg::OpenBoxReply, &QOR_LayerStoreHouse::onOpenBoxReply);
    // These four replies share a handler that does not read them: whatever the result, the
    // equipment list is rebuilt.
    onReply(msg::EquipReply, &QOR_LayerStoreHouse::onEquipmentChanged);
    onReply(msg::StrengthenReply, &QOR_LayerStoreHouse::onEquipmentChanged);
    onReply(msg::AutoStrengthenReply, &QOR_LayerStoreHouse::onEquipmentChanged);
    onReply(msg::CombineReply, &QOR_LayerStoreHouse::onCombineReply);
    onReply(msg::EnhanceReply, &QOR_LayerStoreHouse::onEquipmentChanged);
}

void QOR_LayerStoreHouse::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pScrollsize);
    // The sources get their cell builders and contents before the table is attached to one, and
    // the table has to exist before showFirstPage, because setPage dereferences it.
    initializeDataSource();
    m_table = addTableView(*m_pScrollsize, sourceOf(Page::Items));
    showFirstPage();
}

// A derived window overrides this to open at another page. The tutorial report and the timer that
// holds the list belong to this version only.
void QOR_LayerStoreHouse::showFirstPage()
{
    onItemPageClicked();
    startTimer(&QOR_LayerStoreHouse::holdListWhileGuiding);
}

void QOR_LayerStoreHouse::initializeDataSource()
{
    // Cells are handed the address of this member, so one set of handlers serves all three pages.
    m_selector.levelUp = onEquipLevelUpCallBack;
    m_selector.enhance = onEnhanceEquipCallBack;
    m_selector.use = onItemUseClicked;
    m_selector.openBox = onBoxOpen;
    m_selector.compose = onCombineCallBack;

    for (Source& source : m_sources)
        source.setUnitSize(ItemCell::getNodeSize());
    sourceOf(Page::Equipment).setCreateUnit([this](const RefPtr<QOR_ItemData>& piece, int) {
        return QOR_NodeItemUnit::createRow(piece, item::Display::Equipment, item::usage::Improve, &m_selector);
    });
    sourceOf(Page::Debris).setCreateUnit([this](const RefPtr<QOR_ItemData>& debris, int index) {
        // Only the cell at the index that the tutorial manager names is created as the tutorial's
        // cell.
        const auto cell = QOR_NodeDebrisUnit::create(debris, index == instance<QOR_TutorialManager>().getCellIndex());
        cell->setSelector(&m_selector);
        cell->centerInRow();
        return cell;
    });
    sourceOf(Page::Items).setCreateUnit([this](const RefPtr<QOR_ItemData>& treasure, int) {
        return QOR_NodeItemUnit::createRow(treasure, item::Display::Treasure, usageOf(*treasure), &m_selector);
    });
    refreshAll();
}

void QOR_LayerStoreHouse::holdListWhileGuiding()
{
    // The timer ends itself as soon as the tutorial no longer needs the list held.
    if (!tutorial::holdWhileGuiding(*m_table))
        stopTimer(&QOR_LayerStoreHouse::holdListWhileGuiding);
}

void QOR_LayerStoreHouse::turnTo(Page page)
{
    // m_page starts empty, and an empty optional equals no page, so the first call goes through.
    // Later calls for the page already shown do nothing.
    if (m_page == page)
        return;
    setPage(page);
    onResetWnd();
}

void QOR_LayerStoreHouse::setPage(Page page)
{
    m_page = page;
    m_table->setSource(&sourceOf(page));
    // The button of the page on show is disabled, and the other two are enabled.
    m_pPageEquipBtn->setEnabled(page != Page::Equipment);
    m_pPageDebrisBtn->setEnabled(page != Page::Debris);
    m_pPageItemBtn->setEnabled(page != Page::Items);
}

void QOR_LayerStoreHouse::onResetWnd()
{
    // Debris and items are counted in the data centre, but equipment in its page's list, which
    // changes only in refreshEquip. An unset page also takes the equipment branch.
    const std::size_t count = m_page == Page::Debris  ? owned().getDebris().size()
                              : m_page == Page::Items ? owned().getTreasures().size()
                                                      : sourceOf(Page::Equipment).getCount();
    NSGameHelper::setNumber(m_pItemCount, count);
    // The test of m_page guards the dereference; before a page is chosen the empty sign stays
    // hidden.
    m_pNodeEmpty->setVisible(m_page && sourceOf(*m_page).getCount() == 0);
    m_pNodeItemNum->setVisible(bag::hasBox());
    m_pNodeDebrisNum->setVisible(bag::hasDebrisToCombine());
}

void QOR_LayerStoreHouse::refreshAll()
{
    refreshTreasure();
    refreshDebris();
    refreshEquip();
}

void QOR_LayerStoreHouse::refreshEquip()
{
    sourceOf(Page::Equipment).setGroupDataSource(bag::sortedEquipment(owned().getEquips()));
}

void QOR_LayerStoreHouse::refreshDebris()
{
    sourceOf(Page::Debris).setGroupDataSource(bag::sortedDebris(owned().getDebris()));
}

void QOR_LayerStoreHouse::refreshTreasure()
{
    sourceOf(Page::Items).setGroupDataSource(bag::sortedTreasures(owned().getTreasures()));
}

void QOR_LayerStoreHouse::onEquipPageClicked()
{
    turnTo(Page::Equipment);
}

void QOR_LayerStoreHouse::onItemDebrisClicked()
{
    // Reported before turnTo, so the tutorial hears of the tap even if this page is already open.
    instance<QOR_TutorialManager>().trigpetComplete();
    turnTo(Page::Debris);
}

void QOR_LayerStoreHouse::onItemPageClicked()
{
    instance<QOR_TutorialManager>().trigpetComplete();
    turnTo(Page::Items);
}

void QOR_LayerStoreHouse::onItemUseClicked(QOR_ItemData& item)
{
    showLoading();
    // Names the very item by its uid and uses one per tap, whereas boxes and debris are requested
    // by template.
    QOR_ItemDataCenter::send_item_use(item.getUid(), 1);
}

void QOR_LayerStoreHouse::onBoxOpen(QOR_ItemData& box, u16 count)
{
    showLoading();
    // The request carries the count in 8 bits, so callers have to keep it at 255 or less.
    QOR_ItemDataCenter::send_box_item(box.getTypeID(), u8(count));
}

void QOR_LayerStoreHouse::onCombineCallBack(QOR_ItemData& debris)
{
    instance<QOR_TutorialManager>().trigpetComplete();
    showLoading();
    QOR_ItemDataCenter::send_item_combine(debris.getTypeID());
}

void QOR_LayerStoreHouse::onUseReply(QOR_MsgBuffer& buffer)
{
    // onUsed returns early on a refusal; with the reset out here, it runs on either path. The box
    // and combine replies are split in the same way.
    onUsed(buffer);
    onResetWnd();
}

void QOR_LayerStoreHouse::onOpenBoxReply(QOR_MsgBuffer& buffer)
{
    onBoxesOpened(buffer);
    onResetWnd();
}

void QOR_LayerStoreHouse::onCombineReply(QOR_MsgBuffer& buffer)
{
    onCombined(buffer);
    onResetWnd();
}

void QOR_LayerStoreHouse::onEquipmentChanged()
{
    // The list has to be rebuilt before the reload, or the table would draw the old one again.
    refreshEquip();
    reloadTableViewNoChangePos(m_table);
    onResetWnd();
}

void QOR_LayerStoreHouse::onUsed(QOR_MsgBuffer& reply)
{
    removeLoading();
    const auto result = reply.next<item::UseResult>();
    // kUseResults has a text for success too, so the player gets a message either way; only
    // success goes on to change the list.
    showResult(result, bag::kUseResults);
    if (result != item::UseResult::Used)
        return;
    refreshTreasure();
    reloadTableViewNoChangePos(m_table);
}

void QOR_LayerStoreHouse::onBoxesOpened(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kRefusals[] = {{item::OpenBoxResult::TooFewBoxes, bag::text::TooFewBoxes},
                                               {item::OpenBoxResult::NotABox, bag::text::NotABox}};

    removeLoading();
    // Reading the result moves the buffer on to the rewards, which readRewardViews then takes from
    // it.
    if (const auto result = reply.next<item::OpenBoxResult>(); result != item::OpenBoxResult::Opened)
        return showResult(result, kRefusals);

    pushWindow(QOR_LayerIconRewardMore::create(readRewardViews(reply)));
    // The rewards are not limited here to one kind of item, so all three lists are rebuilt.
    refreshAll();
    reloadTableViewNoChangePos(m_table);
}

void QOR_LayerStoreHouse::onCombined(QOR_MsgBuffer& reply)
{
    removeLoading();
    // Any result other than success gives the same message about missing material.
    if (reply.next<item::CombineResult>() != item::CombineResult::Combined)
        return showMessage(bag::text::TooLittleMaterial);

    // After the result comes the template of the debris, and its compose ID names the whole item,
    // shown with a count of 1. If the template is unknown the popup is skipped, but the lists are
    // still renewed.
    if (const QOR_ItemTemplate* debris = findItemTemplate(reply.next<u16>())) {
        const RewardList whole{QOR_RewardData::create(RewardType::Item, debris->getComposeID(), 1)};
        pushWindow(QOR_LayerIconRewardMore::create(whole));
    }
    // Combining turns debris into another item, so both the debris and the equipment lists are
    // rebuilt.
    refreshDebris();
    refreshEquip();
    reloadTableViewNoChangePos(m_table);
}

/*
 * Lets the player fill the slots with unworn equipment, by hand or by autopick, and sends the uids
 * to be composed. Slots change through resetSource; resetCost and resetTarget then redraw the
 * price and the forecast from m_sources and m_star, so m_star has to be set before them. Composing
 * runs in stages: the checks on the tap, the confirm dialog, the request, then a push whose
 * results are stored, animated and only then shown. m_isAnimating blocks slot taps, autopick and
 * composing during the animation; showResults lifts it and empties the slots.
 */
#include "Game/items/compose/QOR_ComposeLayerMain.h"

#include "Game/core/Theme.h"
#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/audio/Sounds.h"
#include "Game/core/dialogs/QOR_LayerFunctionRule.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/icons/QOR_IconNodeBase.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/lists/QOR_SelectLayerList.h"
#include "Game/core/reward/QOR_LayerReturnBack.h"
#include "Game/core/reward/RewardViews.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/LevelTexts.h"
#include "Game/items/compose/ComposeResults.h"
#include "Game/items/compose/QOR_ComposeLayerConfirm.h"
#include "Game/items/compose/QOR_FunctionCompose.h"
#include "Game/items/data/ItemTraits.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/list/QOR_NodeItemUnit.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

#include <algorithm>

using namespace compose;

namespace {

constexpr u8 kAnyStar = 0;
constexpr u8 kHighestSourceStar = 5;
constexpr int kRareStar = 5;
constexpr int kListTag = 1;
constexpr float kSlotNameWidth = 212;

/// The unworn pieces of a star, the least valuable first.
ItemList spareEquipment(u8 star)
{
    ItemList spares = instance<QOR_ItemDataCenter>().getEquipDataByCondition([star](const QOR_ItemData& piece) {
        // Without a chosen star, pieces of up to five stars fit; once one is chosen, only that
        // star does, which keeps the slots uniform.
        const bool fits = star == kAnyStar ? item::starOf(piece) <= kHighestSourceStar : item::starOf(piece) == star;
        return fits && piece.getTargetPartnerID() == 0;
    });
    // Star decides first, then rank, then level, so among equal stars a piece of rank 0 and level
    // 30 comes before one of rank 1 and level 1. Autopick takes from the front and so spends the
    // least valuable pieces.
    std::ranges::stable_sort(spares, {}, [](const RefPtr<QOR_ItemData>& piece) {
        return std::tuple(item::starOf(*piece), piece->getRank(), piece->getLevel());
    });
    return spares;
}

} // namespace

QOR_ComposeLayerMain::QOR_ComposeLayerMain() : FeatureWindow("res/compose_layer_item.ccbi")
{
    bindMembers("m_pNodeSource{}", m_slotNodes);
    QOR_BIND(m_pLabelTarget, m_pNodeActivated, m_pLabelNotifyContext, m_pLabelLeftTime, m_pNodeCost, m_pLabelCost,
             m_pEnableTime);
    QOR_TAP(onSourceClicked);
    QOR_TAP(onEquipAutopickClicked);
    QOR_TAP(onRuleClicked);
    QOR_TAP(onComposeClicked);
    bindTap("onCloseClicked", [] { enterFunction(FunctionType::Home); });
    onReply(msg::ComposeReply, &QOR_ComposeLayerMain::onComposeReply);
    onReply(msg::PartnerResults, &QOR_ComposeLayerMain::onPartnerResults);
    onReply(msg::EquipmentResults, &QOR_ComposeLayerMain::onEquipmentResults);
}

void QOR_ComposeLayerMain::onFinishedInitialize()
{
    m_selector.choose = [this](QOR_ItemData& piece) { onSelectEquip(piece); };
    m_pNodeCost->setVisible(false);
    m_pLabelNotifyContext->setText(controller().getContent());
    startTimer(&QOR_ComposeLayerMain::showLuckyPeriod, Timing::every(1));
    startTimer(&QOR_ComposeLayerMain::showCoolDown, Timing::every(1));
    // The timer is started before this direct call because outside the lucky period the call stops
    // it; in the other order it would still run until its first tick.
    showLuckyPeriod();
}

void QOR_ComposeLayerMain::showLuckyPeriod()
{
    const bool isLucky = controller().isLuckyTime();
    m_pNodeActivated->setVisible(isLucky);
    if (isLucky)
        m_pLabelLeftTime->setText(controller().getLeftTime());
    else
        stopTimer(&QOR_ComposeLayerMain::showLuckyPeriod);
}

void QOR_ComposeLayerMain::showCoolDown()
{
    m_pEnableTime->setText(controller().isEnableTime() ? "" : fillMsg(text::ReadyIn, controller().getEnableTime()));
}

void QOR_ComposeLayerMain::onSourceClicked(Node& slot)
{
    // Slot tags count from 1, so tag 1 is index 0. A tag of 0 wraps to a huge index, which the
    // range check below turns away.
    const auto index = std::size_t(slot.tag() - 1);
    if (m_isAnimating || index >= kSlots)
        return;
    m_currentSlot = index;
    goSelectEquip();
}

void QOR_ComposeLayerMain::goSelectEquip()
{
    const auto list = make<QOR_SelectLayerList<RefPtr<QOR_ItemData>>>();
    if (!list)
        return;
    ItemList candidates = spareEquipment(m_star);
    // Pieces already in a slot are left out, so the same piece cannot be chosen for two slots.
    std::erase_if(candidates, [this](const auto& piece) { return std::ranges::count(m_sources, piece) != 0; });

    list->setTitle(text::ListTitle);
    list->setChooseVisible(false);
    list->source().setGroupDataSource(std::move(candidates));
    list->source().setSelectData(m_sources[m_currentSlot]);
    list->source().setUnitSize(QOR_NodeItemUnit::getNodeSize());
    list->source().setCreateUnit([this](const RefPtr<QOR_ItemData>& piece, int) {
        return QOR_NodeItemUnit::createRow(piece, item::Display::Equipment, item::usage::Choose, &m_selector);
    });
    list->reloadData();
    pushWindow(list, 0, kListTag);
}

void QOR_ComposeLayerMain::onSelectEquip(QOR_ItemData& piece)
{
    popChildWindow(kListTag);
    // The first piece sets the star for the whole set; after that the list offers only this star,
    // until a reset or autopick changes it.
    m_star = item::starOf(piece);
    resetSource(m_currentSlot, &piece);
    resetCost();
    resetTarget();
}

// Each tap moves on to the next star of which there are enough pieces.
void QOR_ComposeLayerMain::onEquipAutopickClicked()
{
    if (m_isAnimating)
        return;
    for (int step = 0; step < kHighestSourceStar; ++step) {
        // Tries the star after the current one first and the current one last: from 3 the order is
        // 4, 5, 1, 2, 3, and from 0 it is 1 to 5.
        const auto star = u8((m_star + step) % kHighestSourceStar + 1);
        const ItemList spares = spareEquipment(star);
        if (spares.size() < kSlots)
            continue;
        m_star = star;
        for (std::size_t slot = 0; slot < kSlots; ++slot)
            resetSource(slot, spares[slot]);
        resetCost();
        resetTarget();
        return;
    }
    // No star has five spare pieces; the slots are emptied, including pieces picked by hand.
    reset();
    showMessage(text::NothingToPick);
}

void QOR_ComposeLayerMain::onRuleClicked()
{
    pushWindow(QOR_LayerFunctionRule::create(QOR_FunctionCompose::kType));
}

void QOR_ComposeLayerMain::onComposeClicked()
{
    instance<QOR_TutorialManager>().trigpetComplete();
    if (!controller().isEnableTime())
        return showMessage(text::CoolingDown);
    if (m_isAnimating)
        return;
    if (!isFull())
        return showMessage(text::SlotsNotFilled);

    const auto dialog = make<QOR_ComposeLayerConfirm>();
    if (!dialog)
        return;
    // The result is one star higher: sources of star 3 bring the ordinary question about 4,
    // sources of star 4 the rare one about 5.
    const int targetStar = m_star + 1;
    dialog->setCD(controller().getComposeCD(instance<QOR_RoleData>().getVipLevel()));
    dialog->setCoinCost(cost());
    dialog->setLabelTarget(fillMsg(targetStar < kRareStar ? text::Question : text::QuestionForRare, targetStar));
    dialog->setComposeClicked(guarded([this] { onComposeOK(); }));
    dialog->onResetWnd();
    pushWindow(dialog);
}

void QOR_ComposeLayerMain::onComposeOK()
{
    // The slots are checked again because the dialog was open in between; each source is
    // dereferenced below, so none may be null.
    if (!isFull())
        return showMessage(text::SlotEmptied);
    std::vector<u64> uids;
    for (const auto& piece : m_sources)
        uids.push_back(piece->getUid());
    showLoading();
    QOR_FunctionCompose::cs_compose_do(RequestKind::Equipment, uids);
}

bool QOR_ComposeLayerMain::isFull() const
{
    return std::ranges::all_of(m_sources, [](const auto& piece) { return bool(piece); });
}

u64 QOR_ComposeLayerMain::cost() const
{
    return m_star == kAnyStar ? 0 : u64(controller().getComposeCost(m_star, SourceKind::Equipment));
}

void QOR_ComposeLayerMain::resetSource(std::size_t slot, QOR_ItemData* piece)
{
    m_sources[slot] = piece;
    m_slotNodes[slot]->removeAllChildren();
    QOR_NodeIconUnit* unit = piece ? m_slotNodes[slot]->emplaceChild<QOR_NodeIconUnit>() : nullptr;
    if (!unit)
        return;
    unit->resetByItemData(piece);
    unit->setNameText(withLevel(piece->getLevel(), piece->getName()));
    unit->setNameColor(theme::Text);
    unit->setNameWidth(kSlotNameWidth);
    unit->getNodeIcon()->setTouchEnableEx(false);
}

void QOR_ComposeLayerMain::resetCost()
{
    if (isFull())
        m_pNodeCost->setVisible(true);
    NSGameHelper::LabelFormatNumber(m_pLabelCost, cost());
}

void QOR_ComposeLayerMain::resetTarget()
{
    u8 level = 1;
    std::size_t ranks = 0;
    for (const auto& piece : m_sources) {
        if (!piece)
            continue;
        level = std::max(level, piece->getLevel());
        ranks += piece->getRank();
    }
    // The level is the highest among the sources and the rank their average, rounded down. The
    // divisor stays five even with empty slots: ranks 2, 3 and 4 alone give 9 / 5 = 1.
    m_pLabelTarget->setText(m_star == kAnyStar ? "" : fillMsg(text::Target, m_star + 1, level, ranks / kSlots));
}

void QOR_ComposeLayerMain::reset()
{
    m_star = kAnyStar;
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        resetSource(slot, nullptr);
    resetCost();
    resetTarget();
}

void QOR_ComposeLayerMain::onComposeReply(QOR_MsgBuffer& buffer)
{
    static constexpr ResultText kRefusals[] = {{2, text::RefusedPrice}, {5, text::RefusedSources}};
    removeLoading();
    showResult(buffer.next<u8>(), kRefusals);
}

void QOR_ComposeLayerMain::onPartnerResults(QOR_MsgBuffer& buffer)
{
    // Taken down here as well as on the reply, so the loading view goes whichever message comes
    // first.
    removeLoading();
    m_partnerResults = buffer.readList<QOR_RewardPet>();
    playResult();
}

void QOR_ComposeLayerMain::onEquipmentResults(QOR_MsgBuffer& buffer)
{
    removeLoading();
    readEquipmentResults(buffer);
    playResult();
}

void QOR_ComposeLayerMain::readEquipmentResults(QOR_MsgBuffer& push)
{
    // The made pieces come first in the buffer and the returned rewards after them, so the two
    // reads cannot be swapped.
    m_equipmentResults = push.readList<QOR_RewardEquip>();
    m_returnedRewards = readRewardViews(push);
}

void QOR_ComposeLayerMain::playResult()
{
    m_isAnimating = true;
    animator()->setOnFinished([this] { showResults(); });
    animator()->play("compose");
    instance<QOR_SystemAudio>().playSound(sound::Compose);
}

void QOR_ComposeLayerMain::showResults()
{
    animator()->setOnFinished({});
    m_isAnimating = false;
    // Equipment decides the branch, so std::exchange has to empty the list as it is shown;
    // equipment left over would hide a later partner result.
    if (m_equipmentResults.empty()) {
        pushWindow(createResultPopup(std::exchange(m_partnerResults, {})));
    } else if (const auto popup = createResultPopup(std::exchange(m_equipmentResults, {}))) {
        // The returned rewards wait for this popup's callback; when no popup could be made, they
        // are shown at once below.
        popup->setCallBack(guarded([this] { showReturnedRewards(); }));
        pushWindow(popup);
    } else {
        showReturnedRewards();
    }
    reset();
}

void QOR_ComposeLayerMain::showReturnedRewards()
{
    if (const auto popup = QOR_LayerReturnBack::create(m_returnedRewards)) {
        popup->setShowType(QOR_LayerReturnBack::Heading::Compose);
        pushWindow(popup);
    }
}

/*
 * Lets a partner gain rank by using up other partners, or awaken with items. Materials reach
 * m_slots through quick add or through ticks in the chooser, which collect in m_ticked until that
 * list closes. The slot handlers then call onResetWnd, which redraws cost, progress and the before
 * and after views from m_target and the slots. Evolving and awakening send the same request, and
 * onEvolveReply either shows a refusal or ends in onSuccess, which empties the slots and redraws.
 * setPartnerData has to come first, since a redraw does nothing without a target.
 */
#include "Game/partners/evolve/QOR_CardLayerEnhance.h"

#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/icons/QOR_IconNodeBase.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/lists/QOR_SelectLayerList.h"
#include "Game/core/reward/QOR_LayerReturnBack.h"
#include "Game/core/reward/RewardViews.h"
#include "Game/core/role/RoleLevel.h"
#include "Game/core/scene/QOR_LayerUpgradeEffect.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/core/widgets/QOR_ProgressUnit.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/partners/card/Requirements.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/partners/data/QOR_RankCost.h"
#include "Game/partners/evolve/QOR_CardLayerRoleUnit.h"
#include "Game/partners/evolve/QOR_LayerCardEnhanceInfo.h"
#include "Game/partners/list/QOR_PartnerNodeMain.h"

namespace text = evolve::text;

namespace {

// Ties the push in openChooser to the pop in onCloseSelectPartner, so both must use the same tag.
constexpr int kChooserTag = 100;
constexpr float kMaterialScale = 0.75f;
constexpr float kStockFontSize = 24;
constexpr Vec2 kStockPlace{0, -90};

using partner::EvolveResult;

// Evolved has no entry because onEvolveReply handles it before it looks here. A new refusal code
// needs a line in this table to get its own message.
constexpr ResultText kRefusals[] = {
    {EvolveResult::NoSuchPartner, text::NoSuchPartner},     {EvolveResult::NoSuchMaterial, text::NoSuchMaterial},
    {EvolveResult::CannotEvolve, text::CannotEvolve},       {EvolveResult::TooFewCoins, text::TooFewCoins},
    {EvolveResult::TooFewMaterials, text::TooFewMaterials}, {EvolveResult::LevelTooLow, text::LevelTooLow},
    {EvolveResult::MaterialInTeam, text::MaterialInTeam},   {EvolveResult::TooFewItems, text::TooFewItems},
};

// Set by the constructor and cleared by the destructor. It is a plain pointer that keeps nothing
// alive, so callers of getInstance must expect null.
QOR_CardLayerEnhance* liveWindow = nullptr;

// Puts the item's icon and a stock label into one holder. Owning 3 where 5 are needed reads "3/5",
// in the colour of the item's star. The label is added even when no icon unit could be made.
// Nothing is removed here, so the caller has to empty the holder first.
void showAwakenItem(Node& holder, QOR_ItemTemplate& item, u32 needed)
{
    if (auto* unit = holder.emplaceChild<QOR_NodeIconUnit>()) {
        unit->resetByItemTemplate(&item);
        unit->setNameText(item.getName());
    }
    const u32 owned = instance<QOR_ItemDataCenter>().getItemCountByTid(ItemType::Material, item.getTypeId());
    Label* stock = holder.emplaceChild<Label>(fmt::format("{}/{}", owned, needed), kStockFontSize);
    stock->setPosition(kStockPlace);
    instance<QOR_IconDecorationData>().setTextColor(stock, item.getItemStar());
}

u16 awakenLevelLimit(const QOR_PartnerData& target)
{
    return instance<QOR_RankCost>().getAwakenLevelLimit(evolve::awakeningOf(target));
}

} // namespace

QOR_CardLayerEnhance::QOR_CardLayerEnhance() : QOR_FunctionWindow("res/card_main_grow_reset.ccbi", Modal::FullScreen)
{
    bindMembers("m_pNodeMaterial{}", m_slotHolders);
    bindMembers("m_pAwakenMaterial{}", m_awakenHolders);
    QOR_BIND(m_pNodeEvolve, m_pNodeAwaken, m_pLabelValue, m_pLabelGoldCost, m_pLabelLevelNeed);
    QOR_BIND(m_pNodeLeft, m_pNodeRight, m_pNodeProgress, m_pSpriteArrow);
    QOR_TAP(onAddMeterial, onShowInfo, onBtnEvolveClick, onBtnQuickAddClick, onBtnAwakenClick);
    bindClose("onCloseClick");
    onReply(partner::msg::EvolveReply, &QOR_CardLayerEnhance::onEvolveReply);
    // These messages share one handler because each can change how many awakening items the player
    // owns, and the stock labels must follow.
    for (const MessageId itemsChanged : {item::msg::BagReply, item::msg::WornReply, item::msg::Added, item::msg::Counts,
                                         item::msg::UseReply, item::msg::Removed, item::msg::MoreAdded})
        onReply(itemsChanged, &QOR_CardLayerEnhance::onItemsChanged);
    liveWindow = this;
}

QOR_CardLayerEnhance::~QOR_CardLayerEnhance()
{
    // A second window may have been constructed before this one goes, and then liveWindow already
    // points to the newer one and must be kept.
    if (liveWindow == this)
        liveWindow = nullptr;
}

QOR_CardLayerEnhance* QOR_CardLayerEnhance::getInstance()
{
    return liveWindow;
}

// Creates the child views inside the bound nodes. The update methods use m_before, m_after and
// m_progress without a null check, so this has to run before a partner is set.
void QOR_CardLayerEnhance::onFinishedInitialize()
{
    m_before = m_pNodeLeft->emplaceChild<QOR_CardLayerRoleUnit>();
    m_after = m_pNodeRight->emplaceChild<QOR_CardLayerRoleUnit>();
    m_after->enableLabelGreen();
    m_progress = m_pNodeProgress->emplaceChild<QOR_ProgressUnit>();
}

void QOR_CardLayerEnhance::setPartnerData(const RefPtr<QOR_PartnerData>& partner)
{
    m_target = partner;
    // Remembers the rank before any request, so that onSuccess can tell whether the reply raised
    // it. Without a partner it is 0.
    m_lastRank = partner ? partner->getRank() : 0;
    onResetWnd();
}

void QOR_CardLayerEnhance::onResetWnd()
{
    if (!m_target)
        return;
    updateEvolveUI();
    updateAwakenUI();
    updatePartnerUI();
}

// Shows the coin cost and the progress that the placed materials would bring. The panel is hidden
// while the rank calls for awakening, so it and the awaken panel are not visible together.
void QOR_CardLayerEnhance::updateEvolveUI()
{
    m_pNodeEvolve->setVisible(!evolve::isAwakenState(m_target->getRank()));
    if (!m_pNodeEvolve->isVisible())
        return;

    const evolve::Chosen placed = materials();
    const u32 value = evolve::getEvolveValue(placed);
    partner::showCoinCost(*m_pLabelGoldCost, evolve::getEvolveCost(placed));
    m_progress->setProgress(float(value));
    // At the top rank there is no next step to measure, so the label and the bar are blanked
    // before progressOf is asked.
    if (m_target->getRank() >= partner::kMaxRank) {
        m_pLabelValue->setText("");
        m_progress->setBaseParams(0, 0);
        return;
    }
    const evolve::Progress progress = evolve::progressOf(*m_target);
    m_progress->setBaseParams(float(progress.gathered), float(progress.needed));
    // The bar blinks once the placed materials cover what is still missing. If 40 is missing, a
    // value of 40 is enough and 39 is not.
    m_progress->setBlinkAction(value >= progress.missing());
    m_pLabelValue->setText(fmt::format("{}/{}", progress.gathered, progress.needed));
}

void QOR_CardLayerEnhance::updateAwakenUI()
{
    m_pNodeAwaken->setVisible(evolve::isAwakenState(m_target->getRank()));
    if (!m_pNodeAwaken->isVisible())
        return;

    partner::showRequirement(*m_pLabelLevelNeed, m_target->getLevel(), awakenLevelLimit(*m_target));
    // The old icons go before the cost is looked up, so a rank without a cost entry leaves empty
    // holders and not the items of an earlier rank.
    for (const RefPtr<Node>& holder : m_awakenHolders)
        holder->removeAllChildren();
    const QOR_RankUpCostCfg* cost = instance<QOR_RankCost>().getRankCostMeterial(evolve::awakeningOf(*m_target));
    if (!cost)
        return;
    auto holder = m_awakenHolders.begin();
    for (const auto& needed : cost->getItems()) {
        QOR_ItemTemplate* item = findItemTemplate(needed->getItemTypeID());
        // The holder advances just for items that have a template, so the icons stay packed: if
        // the second of three items has none, the third takes the second holder. Items beyond the
        // last holder are not shown.
        if (item && holder != m_awakenHolders.end())
            showAwakenItem(**holder++, *item, needed->getNum());
    }
}

// Previews the result on the client. The after view takes its level from the target's experience
// plus that of the placed materials, so 100 with materials of 30 and 20 shows the level for 150.
// Its rank comes from the evolve value of the same materials.
void QOR_CardLayerEnhance::updatePartnerUI()
{
    const evolve::Chosen placed = materials();
    u64 exp = m_target->getExp();
    for (const auto& [uid, material] : placed)
        exp += material->getExp();
    m_before->setPartnerTemplate(m_target->getTypeId(), m_target->getLevel(), m_target->getRank());
    m_after->setPartnerTemplate(m_target->getTypeId(), instance<QOR_PartnerTemplateData>().calLevelByExp(exp),
                                evolve::getNextRank(*m_target, evolve::getEvolveValue(placed)));

    const bool canRise = m_target->getRank() < partner::kMaxRank;
    m_after->setVisible(canRise);
    m_pSpriteArrow->setVisible(canRise);
    // With no after view to show, the before view moves to the middle of the screen. The middle is
    // converted into m_pNodeLeft's own coordinates, because that node is its parent.
    m_before->setX(canRise ? 0 : m_pNodeLeft->toLocal({engine::screenSize().width / 2, 0}).x);
}

// Collects the filled slots, keyed by partner uid, and skips the empty ones. Costs, previews and
// requests are built from this, so m_slots stays the one record of what is placed.
evolve::Chosen QOR_CardLayerEnhance::materials() const
{
    evolve::Chosen placed;
    for (const auto& material : m_slots) {
        if (material)
            placed.emplace(material->getUid(), material);
    }
    return placed;
}

evolve::Partners QOR_CardLayerEnhance::candidates() const
{
    return instance<QOR_PartnerDataCenter>().getAllArrayByStar(materials(), m_target->getUid(), true);
}

// Ticks are not in the slots until the chooser closes, so the two are added up: 2 placed and 3
// ticked give 5.
int QOR_CardLayerEnhance::getChooseNum() const
{
    return int(materials().size() + m_ticked.size());
}

// Slot and holder share an index, so the icon lands where the material was stored. With the slots
// full the material is dropped without a message. If the icon cannot be made, the material still
// counts as placed.
void QOR_CardLayerEnhance::addMaterial(const RefPtr<QOR_PartnerData>& material)
{
    const auto free = std::ranges::find_if(m_slots, [](const auto& placed) { return !placed; });
    if (free == m_slots.end())
        return;
    *free = material;
    auto* unit = m_slotHolders[std::size_t(free - m_slots.begin())]->emplaceChild<QOR_NodeIconUnit>();
    if (!unit)
        return;
    unit->resetByPetData(material);
    unit->setNameText("");
    unit->setScale(kMaterialScale);
    // The slot's own button has to get the tap, because onAddMeterial uses it to take the material
    // out again.
    if (QOR_IconNodeBase* icon = unit->getNodeIcon())
        icon->setTouchEnableEx(false);
}

void QOR_CardLayerEnhance::removeMaterial(std::size_t slot)
{
    m_slots[slot] = nullptr;
    m_slotHolders[slot]->removeAllChildren();
}

void QOR_CardLayerEnhance::clearMaterials()
{
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot)
        removeMaterial(slot);
}

// Without a target it returns false and shows no message, so handlers that begin with this check
// may use m_target afterwards.
bool QOR_CardLayerEnhance::maxRankCheck() const
{
    if (!m_target)
        return false;
    if (m_target->getRank() < partner::kMaxRank)
        return true;
    showMessage(text::TopRank);
    return false;
}

void QOR_CardLayerEnhance::onAddMeterial(Node& slotButton)
{
    if (!maxRankCheck())
        return;
    // Button tags count from 1 and slots from 0, so tag 1 is slot 0. A tag outside the slots makes
    // at() throw. An empty slot opens the chooser, and a filled one is emptied.
    const auto slot = std::size_t(slotButton.tag() - 1);
    if (!m_slots.at(slot))
        return openChooser();
    removeMaterial(slot);
    onResetWnd();
}

void QOR_CardLayerEnhance::onBtnQuickAddClick()
{
    if (!maxRankCheck())
        return;
    // Quick add replaces the earlier choice. The slots are emptied before candidates() runs,
    // because that passes the placed materials to the partner store, and so that the picks find
    // free slots.
    clearMaterials();
    evolve::Partners offered = candidates();
    evolve::sort(offered);
    const evolve::Partners picked = evolve::fliter(*m_target, offered);
    for (const auto& material : picked)
        addMaterial(material);
    if (picked.empty())
        showMessage(text::NothingToAdd);
    onResetWnd();
}

void QOR_CardLayerEnhance::onBtnEvolveClick()
{
    if (!maxRankCheck())
        return;
    const evolve::Chosen placed = materials();
    // A warning has to be confirmed before anything is sent; a zero text id means there is none.
    // With no materials the request still goes out if missing() is 0, since the progress gathered
    // earlier is then enough.
    if (const TextId warning = evolve::warningFor(placed))
        showMessage(common::text::Notice, warning, text::GoOn, common::text::Cancel,
                    guarded([this] { onConfirmEvolve(); }));
    else if (placed.empty() && evolve::progressOf(*m_target).missing() > 0)
        showMessage(text::TooFewMaterials);
    else
        onConfirmEvolve();
}

void QOR_CardLayerEnhance::onBtnAwakenClick()
{
    if (roleLevel() < awakenLevelLimit(*m_target))
        return showMessage(text::RoleLevelTooLow);
    // Awakening uses items and not partners, so the slots are emptied and the request carries an
    // empty material list. The answer arrives in onEvolveReply, as it does for evolving.
    clearMaterials();
    QOR_PartnerDataCenter::send_pet_up_rank_reset(m_target->getUid(), {});
}

void QOR_CardLayerEnhance::onShowInfo()
{
    pushWindow(make<QOR_LayerCardEnhanceInfo>());
}

void QOR_CardLayerEnhance::openChooser()
{
    const auto chooser = make<QOR_SelectLayerList<RefPtr<QOR_PartnerData>>>();
    if (!chooser)
        return;
    evolve::Partners offered = candidates();
    evolve::sortList(offered);
    chooser->source().setGroupDataSource(std::move(offered));
    chooser->source().setUnitSize(QOR_PartnerNodeMain::getNodeSize());
    chooser->source().setCreateUnit([this](const auto& candidate, int) { return onCreateUnit(candidate); });
    chooser->setTitle(text::ChooserTitle);
    chooser->setChooseVisible(true);
    chooser->showChosenCount(getChooseNum());
    chooser->setCloseCallback([this](Node&) { onCloseSelectPartner(); });
    chooser->reloadData();
    pushWindow(chooser, 0, kChooserTag);
}

RefPtr<Node> QOR_CardLayerEnhance::onCreateUnit(const RefPtr<QOR_PartnerData>& candidate)
{
    const auto row = QOR_PartnerNodeMain::createForChooser(candidate, QOR_PartnerNodeMain::kChoose);
    if (!row)
        return nullptr;
    // The tick is read from m_ticked and not kept in the row, so a row that is created again for
    // the same partner shows the right state.
    row->setSelectedChoose(m_ticked.contains(candidate->getUid()));
    row->setSelectChooseBack([this](Node* cell, QOR_PartnerData& tapped) { onSelectPartner(cell != nullptr, tapped); });
    return row;
}

// Records the tick under the partner's uid, so ticking the same one twice counts once. The slots
// stay as they are; just the count shown by the chooser is updated.
void QOR_CardLayerEnhance::onSelectPartner(bool ticked, QOR_PartnerData& candidate)
{
    if (ticked)
        m_ticked.emplace(candidate.getUid(), &candidate);
    else
        m_ticked.erase(candidate.getUid());
    engine::events::dispatch(SelectListWindow::kChosenCountEvent, getChooseNum());
}

void QOR_CardLayerEnhance::onCloseSelectPartner()
{
    popChildWindow(kChooserTag);
    addChooseCard();
    onResetWnd();
}

// The exchange empties m_ticked while its old content is being placed, so the next chooser starts
// without ticks and getChooseNum does not count a partner twice. Ticks beyond the free slots are
// dropped by addMaterial.
void QOR_CardLayerEnhance::addChooseCard()
{
    for (const auto& [uid, material] : std::exchange(m_ticked, {}))
        addMaterial(material);
}

void QOR_CardLayerEnhance::onConfirmEvolve()
{
    showLoading();
    // The slots are read again at this point, so after a warning the request holds what is placed
    // when the player confirms.
    QOR_PartnerDataCenter::send_pet_up_rank_reset(m_target->getUid(), materials());
}

// Items matter to the awaken panel alone, so the rest is left as it is. The messages can arrive
// before a partner is set, hence the check.
void QOR_CardLayerEnhance::onItemsChanged()
{
    if (m_target)
        updateAwakenUI();
}

void QOR_CardLayerEnhance::onEvolveReply(const partner::EvolveReply& reply)
{
    if (!m_target)
        return;
    removeLoading();
    // A refusal returns before onSuccess, so the materials stay in their slots and the player can
    // change them and try again.
    if (reply.result != EvolveResult::Evolved)
        return showResult(reply.result, kRefusals);

    // The partner store has dealt with the partner and the materials that were used up.
    if (const auto popup = QOR_LayerReturnBack::create(reply.returned)) {
        popup->setShowType(QOR_LayerReturnBack::Heading::Evolve);
        pushWindow(popup);
    }
    onSuccess();
}

void QOR_CardLayerEnhance::onSuccess()
{
    using enum QOR_LayerUpgradeEffect::Type;
    const u16 rank = m_target->getRank();
    // A success may add progress without a new rank, so the rank must have changed and also be a
    // multiple of kRanksPerShape to count as an awakening. Other successes get the breakthrough
    // effect. The comparison has to come before m_lastRank is overwritten.
    const bool awakened = rank != m_lastRank && rank % partner::kRanksPerShape == 0;
    m_lastRank = rank;

    clearMaterials();
    instance<QOR_SystemAudio>().playSound(sound::Evolve);
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        scene->pushUpgradeAnimation(QOR_LayerUpgradeEffect::createWithType(awakened ? Awakening : Breakthrough));
    onResetWnd();
}

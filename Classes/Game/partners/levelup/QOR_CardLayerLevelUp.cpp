/*
 * Lets the player move units of food between two stores: `m_sources` holds what is left of each
 * stack, `m_slots` the units placed for feeding. `pushItem` takes a unit from the first to the
 * second and `onItemSelect` gives it back, so a unit is in one of them until the server accepts
 * the meal. After a move, `onReset` redraws the experience bar and the preview, and
 * `resetSourceExpItems` redraws the stacks. Nothing is sent before `onLevelUpClicked`; its reply
 * empties the slots on success and leaves them as they are on a refusal.
 */
#include "Game/partners/levelup/QOR_CardLayerLevelUp.h"

#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/helper/Holders.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/icons/QOR_ItemNodeIcon.h"
#include "Game/core/role/RoleLevel.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/widgets/QOR_ProgressUnit.h"
#include "Game/items/data/ItemTraits.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/partners/levelup/LevelUpIds.h"
#include "Game/partners/list/PartnerListIds.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

namespace text = levelup::text;

namespace {

using levelup::FeedResult;

// A new `FeedResult` refusal needs a row here to get its own text.
constexpr ResultText kRefusals[] = {
    {FeedResult::NoSuchPartner, text::NoSuchPartner},
    {FeedResult::NoSuchItem, text::NoSuchItem},
    {FeedResult::TooFewItems, text::TooFewItems},
    {FeedResult::TopLevel, text::TopLevel},
    {FeedResult::NotFood, text::NotFood},
    {FeedResult::AboveRoleLevel, text::AboveRoleLevel},
};

const QOR_PartnerTemplateData& levels()
{
    return instance<QOR_PartnerTemplateData>();
}

void showGain(Label& label, i64 gain)
{
    label.setText(fmt::format("+{}", gain));
}

} // namespace

QOR_CardLayerLevelUp::QOR_CardLayerLevelUp() : QOR_FunctionWindow("res/card_main_level_new.ccbi", Modal::FullScreen)
{
    bindMembers("m_pNodeMeterial{}", m_slotHolders);
    bindMembers("m_pNodeSource{}", m_sourceHolders);
    QOR_BIND(m_pNodeIcon, m_pLabelTitle, m_pLabelLevel, m_pLabelHP, m_pLabelAttack, m_pLabelExp, m_pNodeExp);
    QOR_BIND(m_pNodeNextLevelStatus, m_pLabelLevel1, m_pLabelHP1, m_pLabelAttack1, m_pNodeItemStatus, m_pNodeMaxLevel);
    QOR_TAP(onLevelUpClicked, onOnkeyClicked);
    bindClose("onCloseClicked");
    onReply(partner::msg::LevelUpReply, &QOR_CardLayerLevelUp::onLevelUpReply);
}

QOR_CardLayerLevelUp::~QOR_CardLayerLevelUp() = default;

void QOR_CardLayerLevelUp::onFinishedInitialize()
{
    for (const auto& food : instance<QOR_ItemDataCenter>().queryItemsByType(ItemType::Food)) {
        // The count is copied, so placing food lowers the window's own number and leaves the
        // stored item as it is.
        if (food->getCount() > 0)
            m_sources.push_back({food, food->getCount()});
    }
    sortSourceExpItems();
    m_progress = m_pNodeExp->emplaceChild<QOR_ProgressUnit>();
}

void QOR_CardLayerLevelUp::setPartnerData(const RefPtr<QOR_PartnerData>& partner)
{
    m_partner = partner;
    onResetWnd();
}

u64 QOR_CardLayerLevelUp::getObtainedExp() const
{
    u64 exp = 0;
    // A slot stands for one unit, so a stack that fills three slots counts three times.
    for (const auto& food : m_slots)
        exp += food ? instance<QOR_ItemTemplateData>().getExpByTid(food->getTypeID()) : 0;
    return exp;
}

// Takes total experience, not the amount gained. Experience enough for level 23 still gives 20
// while the role is at level 20.
u16 QOR_CardLayerLevelUp::calcMaxLevelByExp(u64 exp)
{
    return std::min(levels().calLevelByExp(exp), roleLevel());
}

bool QOR_CardLayerLevelUp::reachesRoleLevel() const
{
    // Equality is enough, because the capped level cannot exceed the role's.
    return calcMaxLevelByExp(m_partner->getExp() + getObtainedExp()) == roleLevel();
}

// The top level is the end of the partner level table. It is separate from the role's level, which
// is the cap that food runs into earlier.
bool QOR_CardLayerLevelUp::isAtTopLevel() const
{
    return m_partner->getLevel() == levels().getMaxLevel();
}

bool QOR_CardLayerLevelUp::isFull() const
{
    return std::ranges::all_of(m_slots, [](const auto& food) { return bool(food); });
}

// Takes its own reference to the item: `fillSlots` passes the one held by the front source, and
// erasing that source would otherwise take the item away before it is placed.
bool QOR_CardLayerLevelUp::pushItem(RefPtr<QOR_ItemData> item)
{
    const auto source = getExpItemByUID(item->getUid());
    if (source == m_sources.end() || isFull() || reachesRoleLevel())
        return false;
    // A source leaves the list with its last unit, so the front source always has something to
    // give.
    if (--source->count == 0)
        m_sources.erase(source);

    std::size_t slot = 0;
    // Ends because `isFull` was ruled out above; with no free slot it would run past the array.
    while (m_slots[slot])
        ++slot;
    m_slots[slot] = std::move(item);
    resetByIndex(slot);
    return true;
}

// Does not return the unit to its source. `onItemSelect` does that beforehand, while
// `clearMetrailContainer` drops units that have been eaten.
void QOR_CardLayerLevelUp::removeItem(std::size_t slot)
{
    m_slots[slot] = nullptr;
    resetByIndex(slot);
}

void QOR_CardLayerLevelUp::clearMetrailContainer()
{
    for (std::size_t slot = 0; slot < kSlotCount; ++slot)
        removeItem(slot);
}

QOR_CardLayerLevelUp::Sources::iterator QOR_CardLayerLevelUp::getExpItemByUID(u64 uid)
{
    return std::ranges::find(m_sources, uid, [](const QOR_ExpItemDetail& source) { return source.data->getUid(); });
}

void QOR_CardLayerLevelUp::sortSourceExpItems()
{
    std::ranges::stable_sort(m_sources, {}, [](const QOR_ExpItemDetail& source) { return source.data->getTypeID(); });
}

void QOR_CardLayerLevelUp::onSourceItemSelect(QOR_ItemData& item)
{
    if (!m_partner)
        return;
    if (pushItem(RefPtr<QOR_ItemData>(&item))) {
        onReset();
        // Tells apart why nothing was placed. When the role's level is the limit, the text depends
        // on whether the partner was there already or gets there through the placed food.
        resetSourceExpItems();
    } else if (reachesRoleLevel()) {
        showMessage(m_partner->getLevel() == roleLevel() ? text::AtRoleLevel : text::EnoughPlaced);
    } else {
        showMessage(text::NoRoom);
    }
}

void QOR_CardLayerLevelUp::onItemSelect(std::size_t slot)
{
    // The slot cannot be empty here, as only a filled one has an icon to tap. The item is read
    // before `removeItem` clears the slot.
    if (const auto source = getExpItemByUID(m_slots[slot]->getUid()); source != m_sources.end()) {
        ++source->count;
    } else {
        // The source was erased when its last unit was placed, so it comes back with one unit and
        // is sorted into its old place by template id.
        m_sources.push_back({m_slots[slot], 1});
        sortSourceExpItems();
    }
    removeItem(slot);
    onReset();
    resetSourceExpItems();
}

void QOR_CardLayerLevelUp::onOnkeyClicked()
{
    instance<QOR_TutorialManager>().trigpetComplete();
    if (m_partner)
        onkeyAdd();
}

void QOR_CardLayerLevelUp::onkeyAdd()
{
    if (isAtTopLevel())
        return showMessage(text::TopLevel);
    if (m_sources.empty())
        showMessage(text::NoFood);
    if (isFull())
        return showMessage(text::NoRoom);
    if (m_partner->getLevel() == roleLevel())
        return showMessage(text::AtRoleLevel);
    // `getExpByLevel` of the level before gives the total at which a level starts. For a role at
    // level 20, with level 20 starting at 5000 and the partner at 4200, 800 is needed, counted
    // without the food already placed.
    const auto neededExp = i64(levels().getExpByLevel(roleLevel() - 1) - m_partner->getExp());
    if (i64(getObtainedExp()) >= neededExp)
        return showMessage(text::EnoughPlaced);

    fillSlots(neededExp);
    // Runs after every way out of `fillSlots`, since units may have been placed before it stopped.
    onReset();
    resetSourceExpItems();
}

// Draws from the front source, so food with the lowest template id goes first.
void QOR_CardLayerLevelUp::fillSlots(i64 neededExp)
{
    while (!m_sources.empty()) {
        // Read before the push, which erases the front source when this was its last unit.
        const bool isLastUnit = m_sources.front().count == 1;
        if (!pushItem(m_sources.front().data))
            return showMessage(text::NoRoom);
        // The total covers food placed by hand as well. With 800 needed, empty slots and a stack
        // of five units worth 300 each, the third unit brings 900 and two stay in the source.
        if (!isLastUnit && i64(getObtainedExp()) >= neededExp)
            return showMessage(text::EnoughPlaced);
    }
}

void QOR_CardLayerLevelUp::onLevelUpClicked()
{
    instance<QOR_TutorialManager>().trigpetComplete();
    if (!m_partner)
        return;
    if (isAtTopLevel())
        return showMessage(text::TopLevel);

    // The request counts units per item uid, not per slot: slots holding A, A and B become A: 2,
    // B: 1.
    std::map<u64, u16> units;
    for (const auto& food : m_slots) {
        if (food)
            ++units[food->getUid()];
    }
    if (units.empty()) {
        showMessage(text::NothingPlaced);
    } else {
        // Shown only when a request goes out, because the reply is what removes it.
        showLoading();
        QOR_PartnerDataCenter::send_partner_levelup(m_partner->getUid(), units);
    }
    onReset();
}

void QOR_CardLayerLevelUp::onLevelUpReply(QOR_MsgBuffer& reply)
{
    removeLoading();
    FeedResult result{};
    if (!reply.readFields(result) || result != FeedResult::Fed)
        return showResult(result, kRefusals);
    // The fed units are gone, so they are cleared without going back to the sources.
    clearMetrailContainer();
    animator()->play("Default Timeline");
    dirtyWindow();
    instance<QOR_SystemAudio>().playSound(sound::PartnerLevelUp);
}

void QOR_CardLayerLevelUp::onResetWnd()
{
    // The food list does not depend on the partner, so it is drawn even without one. All that
    // follows reads `m_partner`.
    resetSourceExpItems();
    if (!m_partner)
        return;
    m_pLabelTitle->setText(m_partner->getName());
    if (const QOR_PartnerTemplate* kind = m_partner->getPartnerTemplate())
        instance<QOR_IconDecorationData>().setTextColor(m_pLabelTitle, kind->getStar());
    NSGameHelper::setSpriteFrame(refillWith<Sprite>(*m_pNodeIcon), m_partner->getCard());
    m_pLabelLevel->setText(fmt::format("{} / {}", m_partner->getLevel(), roleLevel()));
    m_pLabelHP->setText(std::to_string(m_partner->getOriginalHp()));
    m_pLabelAttack->setText(std::to_string(m_partner->getOriginalAttack()));
    onReset();
}

void QOR_CardLayerLevelUp::resetByIndex(std::size_t slot)
{
    // The old icon goes first, so an emptied slot is left with nothing to tap.
    m_slotHolders[slot]->removeAllChildren();
    if (auto* icon = m_slots[slot] ? m_slotHolders[slot]->emplaceChild<QOR_ItemNodeIcon>() : nullptr) {
        icon->setItemData(m_slots[slot]);
        icon->setIconClicked({}, [this, slot](Node&, QOR_ItemData&) { onItemSelect(slot); });
    }
}

void QOR_CardLayerLevelUp::resetSourceExpItems()
{
    for (std::size_t index = 0; index < m_sourceHolders.size(); ++index) {
        m_sourceHolders[index]->removeAllChildren();
        // There are fewer holders than there may be sources. Those beyond the last holder stay
        // unseen until an earlier one runs out, though `fillSlots` can still reach them.
        auto* icon = index < m_sources.size() ? m_sourceHolders[index]->emplaceChild<QOR_ItemNodeIcon>() : nullptr;
        if (!icon)
            continue;
        const auto& [food, count] = m_sources[index];
        icon->setItemData(food);
        icon->setTitle(fillMsg(partnerlist::text::Count, count));
        icon->setItemName(food->getName());
        instance<QOR_IconDecorationData>().setTextColor(icon->getNameLabel(), item::starOf(*food));
        icon->setIconClicked({}, [this](Node&, QOR_ItemData& tapped) { onSourceItemSelect(tapped); });
    }
}

void QOR_CardLayerLevelUp::onReset()
{
    // Turns total experience into progress within the level. If level 5 runs from 1000 to 1500 and
    // the partner has 1200, the label reads 200/500. At the top level there is no next step, and
    // both numbers are 0.
    const u64 start = levels().getExpByLevel(m_partner->getLevel() - 1);
    const i64 gathered = isAtTopLevel() ? 0 : i64(m_partner->getExp() - start);
    const i64 span = isAtTopLevel() ? 0 : i64(levels().getExpByLevel(m_partner->getLevel()) - start);
    const u64 obtained = getObtainedExp();

    m_pLabelExp->setText(fmt::format("{}/{}", gathered, span));
    m_progress->setBaseParams(float(gathered), float(span));
    m_progress->setProgress(float(obtained));
    // Blinks when the food goes beyond the rest of this level: in that example 400 does, as 300 is
    // left, while exactly 300 does not.
    m_progress->setBlinkAction(i64(obtained) > span - gathered);
    resetTargetProperty(obtained);
}

void QOR_CardLayerLevelUp::resetTargetProperty(u64 obtainedExp)
{
    const u16 level = calcMaxLevelByExp(m_partner->getExp() + obtainedExp);
    // A temporary partner of the same type and rank at the previewed level, made to read its
    // stats; the real partner stays unchanged.
    const auto grown = QOR_PartnerData::create(m_partner->getTypeId(), level, m_partner->getRank());
    m_pNodeNextLevelStatus->setVisible(grown && level > m_partner->getLevel());
    m_pNodeItemStatus->setVisible(!isAtTopLevel());
    m_pNodeMaxLevel->setVisible(isAtTopLevel());
    if (!grown)
        return;
    showGain(*m_pLabelLevel1, level - m_partner->getLevel());
    showGain(*m_pLabelAttack1, grown->getOriginalAttack() - m_partner->getOriginalAttack());
    showGain(*m_pLabelHP1, grown->getOriginalHp() - m_partner->getOriginalHp());
}

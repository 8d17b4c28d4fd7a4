/*
 * Shows a team one partner at a time: a strip of cards, a row of icons, and panels with the
 * partner's values, destinies and equipment. m_team and m_shown are the shared state, and
 * onResetWnd renews them through syncData before it redraws the panels from them. Partners are
 * addressed in two ways: by team position, from 1 and possibly with gaps, and by display index,
 * from 0 and without gaps. Taps open other windows or send requests, and the replies pass through
 * takeReply before they change anything on display. In guest mode the team comes from setPartners
 * instead of the controller, and editing is held back.
 */
#include "Game/partners/formation/QOR_FormationLayerMain.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/icons/QOR_IconNodeBase.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/role/RoleLevel.h"
#include "Game/core/scene/DetailWindows.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/core/text/LevelTexts.h"
#include "Game/core/widgets/QOR_NodeStar.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/detail/QOR_ItemLayerDetail.h"
#include "Game/partners/card/QOR_NodePartnerCard.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/partners/data/QOR_PartnerDestiny.h"
#include "Game/partners/detail/QOR_CardLayerDetail.h"
#include "Game/partners/detail/QOR_CardLayerMain.h"
#include "Game/partners/evolve/QOR_CardLayerEnhance.h"
#include "Game/partners/formation/FormationIds.h"
#include "Game/partners/formation/QOR_FormationConfigure.h"
#include "Game/partners/formation/QOR_FormationEnhance.h"
#include "Game/partners/formation/QOR_FormationLayerAdjust.h"
#include "Game/partners/formation/QOR_FormationLayerSelectPartner.h"
#include "Game/partners/formation/QOR_FormationNodeSelect.h"
#include "Game/partners/formation/WornIcon.h"
#include "Game/partners/levelup/QOR_CardLayerLevelUp.h"
#include "Game/partners/starup/QOR_UpgradeLayerMain.h"
#include "Game/shell/functions/QOR_FunctionUnlockManager.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

#include <algorithm>

using namespace formation;
using NSGameHelper::setNumber;

namespace {

constexpr int kChooserTag = 100;
/// The card shown on coming back from the team setting.
constexpr int kIndexShownAfterAdjusting = 1;
// Matches no icon, because activateIcon looks for the tag one above the index and the tags start
// at 1.
constexpr int kNoIndex = -1;
constexpr float kPauseAfterMessage = 2;
constexpr int kAskBeforeReinforceFromLevel = 40;
// A limit in bytes, not in characters.
constexpr std::size_t kLongestIconTitle = 31;

constexpr float kStripMargin = 20;
// The page gap sets the distance between resting offsets, while the card gap sets the distance
// between the cards themselves. The two differ slightly, so cards do not all rest at exactly the
// same spot in the view.
constexpr float kPageGap = 30;
constexpr float kFirstCardShift = 15;
constexpr float kCardGap = 33;
constexpr float kLastPageSlack = 10;

// The two effects have different heights, so a chain step and a power gain can be read at the same
// time.
constexpr float kChainStepFromTop = 216;
constexpr float kPowerGainFromTop = 266;

constexpr Color kActiveDestiny{255, 218, 45};
constexpr Color kIdleDestiny{73, 165, 205};
constexpr Color kDarkGreen = Color::hex(0x216536);

void reportTutorialTap()
{
    instance<QOR_TutorialManager>().trigpetComplete();
}

// Passes a null window through, so that a create call can be wrapped directly.
template <class Window>
RefPtr<Window> withPartner(RefPtr<Window> window, QOR_PartnerData* partner)
{
    if (window)
        window->setPartnerData(partner);
    return window;
}

} // namespace

QOR_FormationLayerMain::QOR_FormationLayerMain() : FeatureWindow("res/formation_layer_info.ccbi", Modal::FullScreen)
{
    setHeaderVisible(false);
    QOR_BIND(m_pLabelEnhance, m_pLabelRoleName, m_pNodeStar, m_pNodeBattleType, m_pSpriteUpgradeLevel, m_pNodeCard);
    QOR_BIND(m_pLabelHp, m_pLabelAtk, m_pLabelPower, m_pLabelGuest, m_pNodeDuixing, m_pMenuFunction);
    bindMembers("m_pNodePartner{}", m_iconHolders);
    bindMembers("m_pNodeEquip{}", m_equipHolders);
    bindMembers("m_pLabelEquipName{}", m_equipNames);
    bindMembers("m_pNodeRedPoint{}", m_redPoints);
    bindMembers("m_pLabelCombineSkill{}", m_destinies);
    QOR_TAP(onEquipClicked, onCardClicked, onCardTeamSkillClicked, onCloseClicked, onPartnerReplaceClicked,
            onOnekeyEquipClicked, onLevelUpClicked, onEnhanceClicked, onUpgradeClicked, onAdjustFormationClicked,
            onPartnerEnhanceClicked, onEnhanceAutoClicked);

    onReply(msg::StandUpReply, &QOR_FormationLayerMain::onStandUpReply);
    onReply(msg::MoveReply, &QOR_FormationLayerMain::onMoveReply);
    onReply(msg::OneKeyEquipReply, &QOR_FormationLayerMain::onOnekeyEquipReply);
    onReply(msg::AutoReinforceReply, &QOR_FormationLayerMain::onAutoReinforceReply);
    onReply(msg::StarUpReply, &QOR_FormationLayerMain::onTeamChanged);
    onReply(msg::ChainStep, &QOR_FormationLayerMain::onChainStep);
    onReply(msg::PowerGained, &QOR_FormationLayerMain::onPowerGained);
    // These replies carry nothing that this window reads; each one just leads to a full redraw.
    for (const MessageId changed : {partner::msg::LevelUpReply, partner::msg::EvolveReply, item::msg::EquipReply,
                                    item::msg::StrengthenReply, item::msg::AutoStrengthenReply, item::msg::RankChanged})
        onReply(changed, &QOR_FormationLayerMain::onTeamChanged);
    // Keeps attack, HP, power and destinies current even when no reply announces a change.
    startTimer(&QOR_FormationLayerMain::resetDetail, Timing::every(1));
}

void QOR_FormationLayerMain::onFinishedInitialize()
{
    const Size page = m_pNodeCard->size();
    // The view is wider than a page by the margin, so a page 600 wide gets a view of 620.
    m_strip = m_pNodeCard->emplaceChild<ScrollView>(Size{page.width + kStripMargin, page.height},
                                                    engine::Direction::Horizontal);
    m_strip->setScrollListener(guarded([this] { scrollViewDidScroll(); }));

    for (int position = 1; position <= kPositionCount; ++position)
        addPositionIcon(position);
    for (const auto& name : m_equipNames)
        name->setOutline(kDarkGreen, 1);
    // resetEquips leaves the points alone while no partner is shown, so they have to start hidden.
    for (const auto& point : m_redPoints)
        point->setVisible(false);
}

void QOR_FormationLayerMain::addPositionIcon(int position)
{
    auto& icon = m_icons[position - 1];
    icon = m_iconHolders[position - 1]->emplaceChild<QOR_FormationNodeSelect>(
        guarded([this](Node& sender) { onPartnerIconClicked(sender); }));
    // The tag is one above the display index that the icon stands for; onPartnerIconClicked and
    // activateIcon both rely on this.
    icon->setTag(position);

    // Below the opening level the icon shows that level as its title. rebuildCards still enables
    // the icon later if a partner falls on it.
    const int openLevel = instance<QOR_FormationConfigure>().getPositionLimit(position);
    if (roleLevel() >= openLevel)
        icon->setEnable(true);
    else
        icon->setTitle(cutToBytes(fillMsg(text::OpensAt, openLevel), kLongestIconTitle));
}

// The lineup

void QOR_FormationLayerMain::setGuestMode(bool guest)
{
    // Has to be set before setPartners is called for a guest, because syncData would otherwise
    // replace the given team with the controller's.
    m_guestMode = guest;
    m_pMenuFunction->setVisible(!guest);
    m_pNodeDuixing->setVisible(!guest);
    m_pLabelGuest->setVisible(guest);
}

void QOR_FormationLayerMain::setPartners(const Team& team)
{
    m_team = team;
    // The first filled slot becomes the shown one, whatever its position; an empty team shows
    // none.
    const auto slots = filledSlots();
    m_shown = slots.empty() ? nullptr : slots.front();
    onResetWnd();
}

void QOR_FormationLayerMain::syncData()
{
    if (!m_guestMode) {
        m_team = controller().getTeam();
        // Looks the slot up again by position, so m_shown belongs to the team just fetched; it
        // becomes null if that position is now empty.
        if (m_shown)
            m_shown = controller().getTeamMemberByPos(m_shown->getPos());
    }
    u8 index = 0;
    // Numbers the filled slots without gaps: partners on positions 1, 3 and 6 get the indexes 0, 1
    // and 2. This must come before rebuildCards, which places the cards and picks the icons by
    // index.
    for (const auto& slot : filledSlots())
        slot->setIndex(index++);
    rebuildCards();
}

void QOR_FormationLayerMain::setShowPartner(int displayIndex)
{
    const auto slots = filledSlots();
    const auto wanted = std::ranges::find(slots, displayIndex, &QOR_TeamPartner::getIndex);
    // An index without a partner clears the icon highlight and leaves m_shown as it was.
    if (wanted == slots.end())
        return activateIcon(kNoIndex);
    scrollToPartner(**wanted);
    // The scroll listener also calls this for the partner already shown, so the panels are rebuilt
    // only when the partner really changes.
    if (std::exchange(m_shown, *wanted) != *wanted)
        onResetWnd();
}

int QOR_FormationLayerMain::getPartnerCount() const
{
    // The controller knows the player's own team, so a guest team is counted from its slots.
    return !m_guestMode ? controller().getPartnerCount() : int(filledSlots().size());
}

RefList<QOR_TeamPartner> QOR_FormationLayerMain::filledSlots() const
{
    RefList<QOR_TeamPartner> slots;
    std::ranges::copy_if(m_team, std::back_inserter(slots), [](const auto& slot) { return bool(slot); });
    return slots;
}

QOR_PartnerData* QOR_FormationLayerMain::shownPartner() const
{
    return m_shown ? m_shown->getPartnerData() : nullptr;
}

// The card strip

void QOR_FormationLayerMain::rebuildCards()
{
    const auto [width, height] = m_pNodeCard->size();
    const auto slots = filledSlots();
    const auto pages = make<Node>();
    // With a width of 600, three partners give a container 1890 wide, which is 630 for each page.
    pages->setSize({float(slots.size()) * (width + kPageGap), height});
    for (const auto& slot : slots) {
        const int index = slot->getIndex();
        m_icons[index]->setEnable(true);
        if (auto* card = pages->emplaceChild<QOR_NodePartnerCard>()) {
            card->resetByPetData(slot->getPartnerData());
            // With a width of 600, the first three cards are centred at 315, 933 and 1566. At the
            // resting offsets 0, -630 and -1260 they appear at 315, 303 and 306, close to the
            // middle of the 620 wide view.
            card->setPosition(
                {width / 2 + (index == 0 ? kFirstCardShift : float(index) * (width + kCardGap)), height / 2});
        }
    }
    m_strip->setContainer(pages);
    // The container is new, so the strip has to be moved back to the shown card.
    if (m_shown)
        scrollToPartner(*m_shown);
}

void QOR_FormationLayerMain::scrollToPartner(const QOR_TeamPartner& slot)
{
    activateIcon(slot.getIndex());
    scrollToPos(slot.getIndex() + 1);
}

// Takes a page number from 1, while restingOffset counts from 0.
void QOR_FormationLayerMain::scrollToPos(int page)
{
    m_strip->setOffset({restingOffset(page - 1), 0});
}

float QOR_FormationLayerMain::restingOffset(int displayIndex) const
{
    return -(m_pNodeCard->size().width + kPageGap) * float(displayIndex);
}

void QOR_FormationLayerMain::scrollViewDidScroll()
{
    // Waits until the finger lets go, so that a page turns on the final offset and not in the
    // middle of a drag.
    if (m_strip->isDragging() || !m_shown)
        return;
    m_strip->stopInertia();

    const int shown = m_shown->getIndex();
    const float offset = m_strip->offset().x;
    // The last card holds on until it is pulled back by the sum of the gaps before it.
    const bool isLast = shown == getPartnerCount() - 1;
    // With three cards 600 wide, the middle one rests at -630: -629 turns back to index 0 and -631
    // turns on to index 2. The last one rests at -1260 but turns back only above -1210, so a short
    // pull returns it to its place.
    const float turnsBackAt =
        isLast ? -float(shown) * m_pNodeCard->size().width - kLastPageSlack : restingOffset(shown);
    // The lower bound matters for the first card, which stays shown when it is pulled to the
    // right.
    if (offset > turnsBackAt)
        setShowPartner(std::max(shown - 1, 0));
    else
        setShowPartner(!isLast && offset < turnsBackAt ? shown + 1 : shown);
}

void QOR_FormationLayerMain::activateIcon(int displayIndex)
{
    for (const auto& icon : m_icons)
        icon->setActivated(icon->tag() == displayIndex + 1);
}

// The panels

void QOR_FormationLayerMain::onResetWnd()
{
    // syncData must come first, because the steps after it read the team, the shown slot and the
    // display indexes that it sets.
    syncData();
    resetPartner();
    resetEquips();
    resetPartnerIcons();
    resetDetail();
}

void QOR_FormationLayerMain::resetPartner()
{
    // Emptied before the checks, so the previous partner's sprite goes even when there is no
    // partner or template to show. The texts keep their last value in that case.
    m_pNodeBattleType->removeAllChildren();
    const QOR_PartnerData* partner = shownPartner();
    if (!partner)
        return;
    m_pLabelRoleName->setText(partner->getName());
    setNumber(m_pLabelEnhance, partner->getEnhance());

    const QOR_PartnerTemplate* kind = partner->getPartnerTemplate();
    if (!kind)
        return;
    m_pNodeBattleType->addChild(QOR_CardLayerMain::getBattleTypeSprite(kind->getBattleType()));
    QOR_NodeStar::showIn(*m_pNodeStar, kind->getStar());
    instance<QOR_IconDecorationData>().setTextColor(m_pLabelRoleName, kind->getStar());
    // A card type of step 3 shows jj_letter_big_3.png.
    m_pSpriteUpgradeLevel->setPicture(
        fmt::format("jj_letter_big_{}.png", QOR_PartnerData::getStepByCardId(int(partner->getTypeId()))));
}

void QOR_FormationLayerMain::resetDetail()
{
    // The timer calls this as well, so it has to cope with an empty team.
    const QOR_PartnerData* partner = shownPartner();
    if (!partner)
        return;
    setNumber(m_pLabelAtk, partner->getAttack());
    setNumber(m_pLabelHp, partner->getMaxHp());
    setNumber(m_pLabelPower, partner->getFightPower());
    if (const QOR_PartnerTemplate* kind = partner->getPartnerTemplate())
        resetDestinies(*kind);
}

void QOR_FormationLayerMain::resetDestinies(const QOR_PartnerTemplate& kind)
{
    const auto destinies = kind.getDestinys();
    for (std::size_t index = 0; index < m_destinies.size(); ++index) {
        Label& label = *m_destinies[index];
        // Labels beyond the number of destinies are hidden, and destinies beyond the number of
        // labels are not shown.
        label.setVisible(index < destinies.size());
        if (!label.isVisible())
            continue;
        // Checked against m_team, so a guest's destinies depend on the guest's own team.
        const bool active = QOR_FunctionFormation::checkInTeamByType(destinies[index]->getNeedTypeID(), m_team);
        label.setText(destinies[index]->getName());
        label.setTextColor(active ? kActiveDestiny : kIdleDestiny);
    }
}

void QOR_FormationLayerMain::resetEquips()
{
    if (!m_shown)
        return;
    for (u8 pos = 1; pos <= kEquipPositionCount; ++pos) {
        const bool placed = setEquipData(*m_equipHolders[pos - 1], m_shown->getEquipDataByPos(pos));
        // The name label belongs to the empty place and gives way to the icon of a worn piece.
        m_equipNames[pos - 1]->setVisible(!placed);
        m_redPoints[pos - 1]->setVisible(!m_guestMode && QOR_FunctionFormation::checkEquipOpAvailable(*m_shown, pos));
    }
}

// Returns whether an icon now stands in the holder. The caller must make sure that m_shown is set,
// since the icon is built for that slot.
bool QOR_FormationLayerMain::setEquipData(Node& holder, const QOR_ItemData* piece) const
{
    holder.removeAllChildren();
    const auto unit = piece ? createWornIcon(*m_shown, *piece) : nullptr;
    // A piece for which no icon could be made counts as an empty place.
    if (!unit)
        return false;
    unit->getNodeIcon()->setTitle(levelCaption(piece->getLevel()));
    unit->setNameText(piece->getName());
    holder.addChild(unit);
    return true;
}

void QOR_FormationLayerMain::resetPartnerIcons()
{
    const auto slots = filledSlots();
    const int open = instance<QOR_FormationConfigure>().getLimitPartnerByLevel(roleLevel());
    const bool hasSpare = instance<QOR_PartnerDataCenter>().getPartnerCount() > 0;
    const bool showsTips = !m_guestMode;
    for (int index = 0; index < kPositionCount; ++index) {
        // Filled slots take the first icons and the empty ones follow, whatever the team positions
        // are.
        const QOR_TeamPartner* slot = index < std::ssize(slots) ? slots[index].get() : nullptr;
        m_icons[index]->setVisible(slot || !m_guestMode);
        m_icons[index]->setPartnerData(slot ? slot->getPartnerData() : nullptr);
        // A filled icon asks about equipment by team position counted from 0, not by display
        // index. An empty one is marked only within the open count: with 4 open and 3 filled,
        // index 3 can get the mark, while 4 and 5 cannot.
        m_icons[index]->setRedNodeTipVisible(
            showsTips && (slot ? controller().checkEquipOpAvailable(slot->getPos() - 1) : index < open && hasSpare));
    }
}

// Taps

void QOR_FormationLayerMain::onPartnerIconClicked(const Node& icon)
{
    reportTutorialTap();
    // An icon past the partners does not stand for a fixed position, so the controller picks the
    // empty one: with three partners, icons 4, 5 and 6 lead to the same choice.
    if (icon.tag() <= getPartnerCount())
        setShowPartner(icon.tag() - 1);
    else if (!m_guestMode)
        goSelectPartner(controller().getEmptyPos());
}

void QOR_FormationLayerMain::goSelectPartner(u8 position)
{
    pushWindow(controller().createSelectPartnerWindow(position), 0, kChooserTag);
}

void QOR_FormationLayerMain::goSelectEquip(u8 equipPos)
{
    // This way is for empty places; a worn piece is exchanged through the panel that
    // onEquipClicked opens.
    if (!m_shown || m_shown->getEquipDataByPos(equipPos))
        return;
    const ItemType type = QOR_ItemDataCenter::getTypeByEquipPos(equipPos);
    if (type != ItemType::None)
        pushDetailWindow(QOR_ItemLayerDetail::createEquipChangePanel(nullptr, type, m_shown->getUid()));
}

void QOR_FormationLayerMain::onCloseClicked()
{
    // A guest's team is a window on top of another one, while the player's own team is a function
    // that is left for the home screen.
    if (m_guestMode)
        popWindow();
    else
        enterFunction(FunctionType::Home);
}

void QOR_FormationLayerMain::onCardClicked()
{
    if (!m_guestMode && shownPartner())
        pushDetailWindow(QOR_CardLayerDetail::createByPartnerData(shownPartner()));
}

void QOR_FormationLayerMain::onCardTeamSkillClicked()
{
    if (m_guestMode || !shownPartner())
        return;
    if (const auto card = QOR_CardLayerDetail::createByPartnerData(shownPartner())) {
        // Runs the detail window's own team skill tap before the window is pushed, so it is
        // already in that state when it appears.
        card->onTeamSkillClicked();
        pushDetailWindow(card);
    }
}

void QOR_FormationLayerMain::onEquipClicked(Node& sender)
{
    reportTutorialTap();
    if (!m_shown)
        return;
    const auto pos = u8(sender.tag());
    QOR_ItemData* piece = m_shown->getEquipDataByPos(pos);
    // Guests get a view of the piece without the change panel.
    if (m_guestMode)
        return pushWindow(piece ? QOR_ItemLayerDetail::createViewOnly(*piece) : nullptr);
    if (!piece)
        return goSelectEquip(pos);
    pushDetailWindow(QOR_ItemLayerDetail::createEquipChangePanel(piece, piece->getItemTemplate()->getType(),
                                                                 piece->getTargetPartnerID()));
}

void QOR_FormationLayerMain::onPartnerReplaceClicked()
{
    if (m_shown)
        goSelectPartner(m_shown->getPos());
}

void QOR_FormationLayerMain::onOnekeyEquipClicked()
{
    if (!m_shown)
        return;
    // The loading cover stays until takeReply removes it when the answer arrives.
    showLoading();
    QOR_FunctionFormation::send_partner_onekey_equip(m_shown->getUid());
}

void QOR_FormationLayerMain::onEnhanceAutoClicked()
{
    if (!m_shown)
        return;
    // Level 39 sends the request at once; level 40 is the first to be asked.
    if (roleLevel() < kAskBeforeReinforceFromLevel)
        return requestAutoReinforce();
    showMessage(text::ReinforceTitle, text::ReinforceQuestion, common::text::Cancel, common::text::Confirm, {},
                guarded([this] { requestAutoReinforce(); }));
}

void QOR_FormationLayerMain::requestAutoReinforce()
{
    // Checked again because the question may stay open for a while, and a reply in the meantime
    // can leave no partner shown.
    if (!m_shown)
        return;
    QOR_FunctionFormation::send_item_auto_reinforce(*m_shown, m_shown->getUid());
    // If no reply comes in time, the player gets a message instead of an endless cover.
    showLoading(kReplySeconds, [] { showMessage(text::ReinforceTimedOut); });
}

void QOR_FormationLayerMain::onLevelUpClicked()
{
    reportTutorialTap();
    if (shownPartner())
        pushWindow(withPartner(QOR_CardLayerLevelUp::create(), shownPartner()));
}

void QOR_FormationLayerMain::onEnhanceClicked()
{
    if (shownPartner() && instance<QOR_FunctionUnlockManager>().isOpen(unlock::Enhance))
        pushWindow(withPartner(QOR_CardLayerEnhance::create(), shownPartner()));
}

void QOR_FormationLayerMain::onUpgradeClicked()
{
    if (!shownPartner() || !instance<QOR_FunctionUnlockManager>().isOpen(unlock::Upgrade))
        return;
    const auto window = withPartner(controller().createUpgradeWindow(), shownPartner());
    if (!window)
        return;
    // Follows the partner by uid and not by position. This only swaps m_shown; the panels are
    // redrawn when the window closes.
    window->setPartnerUpdateCallback(
        guarded([this](u64 uid) { m_shown = controller().getTeamMemberByPartnerUid(uid); }));
    window->setOncloseCallBack(guarded([this](QOR_PartnerData&) { onResetWnd(); }));
    pushWindow(window);
}

void QOR_FormationLayerMain::onAdjustFormationClicked()
{
    instance<QOR_TutorialManager>().reportTap(tutorial::tag::AdjustFormation);
    const auto adjust = controller().createTeamSetting();
    // The callback gets a display index, not a team position.
    if (adjust)
        adjust->setDialogCloseCallBack(guarded([this] { setShowPartner(kIndexShownAfterAdjusting); }));
    pushWindow(adjust);
}

void QOR_FormationLayerMain::onPartnerEnhanceClicked()
{
    if (!shownPartner())
        return;
    // The chain needs a piece in all the equipment positions, so the first gap ends the tap with a
    // message.
    for (u8 pos = 1; pos <= kEquipPositionCount; ++pos) {
        if (!m_shown->getEquipDataByPos(pos))
            return showMessage(text::ChainNeedsAllPieces);
    }
    if (const auto view = QOR_FormationEnhance::create(m_shown)) {
        // The level is set before the window is pushed, so it opens with the steps this partner
        // has reached.
        view->setEnhanceLevel(shownPartner()->getEnhance());
        pushWindow(view);
    }
}

// Messages

bool QOR_FormationLayerMain::takeReply()
{
    // Handlers call this first and stop when it returns false, which keeps replies about the
    // player's own team from touching a guest view. The old cover has to go before the short one
    // is shown, or the removal would take the new one away.
    removeLoading();
    showLoading(kPauseAfterMessage);
    return !m_guestMode;
}

void QOR_FormationLayerMain::onTeamChanged()
{
    if (takeReply())
        onResetWnd();
}

void QOR_FormationLayerMain::onMoveReply()
{
    if (!takeReply())
        return;
    // Renews the team, the indexes and the cards at once, since a move can change the order of the
    // partners; the window is then marked with dirtyWindow rather than reset here.
    syncData();
    dirtyWindow();
}

void QOR_FormationLayerMain::onChainStep(QOR_MsgBuffer& buffer)
{
    if (!takeReply())
        return;
    // A step of 0 shows no effect.
    if (const auto step = buffer.next<u8>())
        showEnhanceEffect(fillMsg(text::ChainStepReached, step), kChainStepFromTop);
}

void QOR_FormationLayerMain::onPowerGained(QOR_MsgBuffer& buffer)
{
    if (!takeReply())
        return;
    // Read as 64 bits, unlike the chain step, which takes a single byte; a gain of 0 shows
    // nothing.
    if (const auto gain = buffer.next<u64>())
        showEnhanceEffect(fillMsg(text::PowerGained, gain), kPowerGainFromTop);
}

void QOR_FormationLayerMain::onStandUpReply(const StandUpReply& reply)
{
    static constexpr ResultText kRefusals[] = {{StandUpResult::NoSuchPartner, text::NoSuchPartner},
                                               {StandUpResult::PositionClosed, text::PositionClosed},
                                               {StandUpResult::AlreadyInTeam, text::AlreadyInTeam}};
    if (!takeReply())
        return;
    if (reply.result == StandUpResult::StoodUp)
        onResetWnd();
    showResult(reply.result, kRefusals);
    // The chooser closes after a refusal too, so the player has to open it again for another try.
    popChildWindow(kChooserTag);
}

void QOR_FormationLayerMain::onOnekeyEquipReply(QOR_MsgBuffer& reply)
{
    if (!takeReply())
        return;
    static constexpr ResultText kRefusals[] = {{AutoEquipResult::NoPartner, text::EquipNoPartner},
                                               {AutoEquipResult::NotInTeam, text::EquipNotInTeam},
                                               {AutoEquipResult::NothingBetter, text::EquipNothingBetter}};
    const auto result = reply.next<AutoEquipResult>();
    // The panels are redrawn only when something was put on; the other results just lead to a
    // message.
    if (result == AutoEquipResult::Equipped)
        onResetWnd();
    showResult(result, kRefusals);
}

void QOR_FormationLayerMain::onAutoReinforceReply(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kOutcomes[] = {{ReinforceResult::Reinforced, text::Reinforced},
                                               {ReinforceResult::TooPoor, text::ReinforceTooPoor},
                                               {ReinforceResult::AtLimit, text::ReinforceAtLimit},
                                               {ReinforceResult::NothingWorn, text::ReinforceNothingWorn},
                                               {ReinforceResult::NotInTeam, text::ReinforceNotInTeam},
                                               {ReinforceResult::Failed, text::ReinforceFailed}};
    if (!takeReply())
        return;
    const auto result = reply.next<ReinforceResult>();
    // The buffer is read in sequence: the result, then the uids, then the levels. Entries with the
    // same index in the two lists belong together.
    auto uids = reply.readList<u64>();
    const auto levels = reply.readList<u16>();
    // Cuts the uids to the shorter list and to the number of equipment positions, so that an index
    // found in them is valid for the levels too: 5 uids with 3 levels leave 3.
    uids.resize(std::min({uids.size(), levels.size(), std::size_t(kEquipPositionCount)}));

    // Walks through the pieces worn by the partner shown now, so uids of other pieces are passed
    // over, and without a partner nothing happens.
    for (const auto& piece : m_shown ? m_shown->getEquips() : ItemList{}) {
        if (const auto found = std::ranges::find(uids, piece->getUid()); found != uids.end())
            piece->setLevel(u8(levels[found - uids.begin()]));
    }
    // The new levels are already stored at this point, so the redraw picks them up.
    if (result == ReinforceResult::Reinforced)
        onResetWnd();
    showResult(result, kOutcomes);
}

/*
 * Keeps the client's copy of the team and creates the windows that show or change it. The send
 * methods only ask: they leave the team untouched, and the reply handlers apply the outcome. A
 * full list replaces all slots, a stand-up reply fills one position, and a move reply swaps two.
 * Positions count from 1, with 0 for none, while array entries count from 0, so position p lives
 * in entry p - 1.
 */
#include "Game/partners/formation/QOR_FunctionFormation.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/partners/formation/QOR_FormationLayerAdjust.h"
#include "Game/partners/formation/QOR_FormationLayerMain.h"
#include "Game/partners/formation/QOR_FormationLayerSelectItem.h"
#include "Game/partners/formation/QOR_FormationLayerSelectPartner.h"
#include "Game/partners/formation/QOR_FormationNodeEntrance.h"
#include "Game/partners/starup/QOR_UpgradeLayerMain.h"

#include <algorithm>

using namespace formation;

namespace {

constexpr u32 kHighestUpgradeStep = 8;
// Equip positions in the order in which their items enter the auto-reinforce request.
constexpr u8 kReinforceOrder[kEquipPositionCount] = {4, 1, 5, 2, 6, 3};

// The upgrades of a card have ids at whole steps of kCardIdStep above its base id. An id 3 steps
// above the base matches; one 9 steps above, or between two steps, does not. The subtraction is
// unsigned and wraps for an id below the base, which the first test of the return rules out.
bool isSameCard(u32 typeId, u32 baseId)
{
    const u32 above = typeId - baseId;
    return typeId >= baseId && above % partner::kCardIdStep == 0 && above / partner::kCardIdStep <= kHighestUpgradeStep;
}

} // namespace

QOR_FunctionFormation::QOR_FunctionFormation() : QOR_Function(kType)
{
    onReply(msg::StandUpReply, &QOR_FunctionFormation::onStandUp);
    onReply(msg::MoveReply, &QOR_FunctionFormation::onMove);
    onReply(msg::TeamReply, &QOR_FunctionFormation::onTeamReply);
    onReply(msg::FightPower, &QOR_FunctionFormation::onFightPower);
}

RefPtr<engine::Node> QOR_FunctionFormation::createMainWindow(const std::any&)
{
    const auto window = makeWindow<QOR_FormationLayerMain>();
    if (window) {
        // The cards have to be laid out before one of them can be put on show.
        window->syncData();
        window->setShowPartner(0);
    }
    return window;
}

RefPtr<engine::Node> QOR_FunctionFormation::createEntrance()
{
    return makeWindow<QOR_FormationNodeEntrance>();
}

RefPtr<QOR_FormationLayerAdjust> QOR_FunctionFormation::createTeamSetting()
{
    return makeWindow<QOR_FormationLayerAdjust>();
}

RefPtr<QOR_FormationLayerSelectPartner> QOR_FunctionFormation::createSelectPartnerWindow(u8 pos)
{
    const auto chooser = makeWindow<QOR_FormationLayerSelectPartner>();
    // An invalid position still opens the chooser, but its source position is left alone.
    if (chooser && isPosition(pos))
        chooser->setSourcePos(pos);
    return chooser;
}

RefPtr<QOR_FormationLayerSelectItem> QOR_FunctionFormation::createSelectEquipWindow(ItemType type)
{
    return makeWindow<QOR_FormationLayerSelectItem>(type);
}

RefPtr<QOR_UpgradeLayerMain> QOR_FunctionFormation::createUpgradeWindow()
{
    return makeWindow<QOR_UpgradeLayerMain>();
}

void QOR_FunctionFormation::onStandUp(const StandUpReply& reply)
{
    if (reply.result == StandUpResult::StoodUp && reply.position != 0)
        partnerUpByPartnerUid(reply.position, reply.uid);
}

void QOR_FunctionFormation::onMove(const MoveReply& reply)
{
    if (reply.result == MoveResult::Moved && reply.from != 0 && reply.to != 0)
        exchangePartnerPos(reply.from, reply.to);
}

void QOR_FunctionFormation::onTeamReply(QOR_MsgBuffer& buffer)
{
    // The member array is emptied first, while the loop keeps the old slots alive and takes the
    // team mark off their partners. Partners that remain in the lineup get it back from refresh()
    // below.
    for (const auto& slot : std::exchange(m_team, {})) {
        if (slot && slot->getPartnerData())
            slot->getPartnerData()->setIsInTeam(false);
    }
    for (const auto& slot : buffer.readList<QOR_TeamPartner>()) {
        // The position comes from the message and becomes an index, so an entry outside the range
        // is dropped. Should two entries name one position, the later wins.
        if (isPosition(slot->getPos()))
            m_team[slot->getPos() - 1] = slot;
    }
    // Only the slots that stay may mark their partners.
    for (const auto& slot : m_team) {
        if (slot)
            slot->refresh();
    }
}

void QOR_FunctionFormation::onFightPower(QOR_MsgBuffer& buffer)
{
    buffer.forEach([&] {
        const QOR_TeamPartner* slot = getTeamMemberByPos(buffer.next<u8>());
        // The power is read before the slot is tested, because the bytes of an entry for an empty
        // position must be consumed too, or the next entry would be read from the wrong place.
        if (u64 power = 0; buffer.readFields(power) && slot && slot->getPartnerData())
            slot->getPartnerData()->setFightPower(power);
    });
}

QOR_TeamPartner* QOR_FunctionFormation::getTeamMemberByPos(int pos) const
{
    return isPosition(pos) ? m_team[pos - 1].get() : nullptr;
}

QOR_TeamPartner* QOR_FunctionFormation::getTeamMemberByPartnerUid(u64 uid) const
{
    // A uid outside the team gives position 0, which the lookup by position turns into null.
    return getTeamMemberByPos(getPartnerPosByPartnerUid(uid));
}

u8 QOR_FunctionFormation::getPartnerPosByPartnerUid(u64 uid) const
{
    const auto found = std::ranges::find_if(m_team, [&](const auto& slot) { return slot && slot->getUid() == uid; });
    return found == m_team.end() ? 0 : (*found)->getPos();
}

u64 QOR_FunctionFormation::getFightPower() const
{
    u64 power = 0;
    for (const auto& slot : m_team)
        power += slot ? slot->getPower() : 0;
    return power;
}

u8 QOR_FunctionFormation::getPartnerCount() const
{
    return u8(std::ranges::count_if(m_team, [](const auto& slot) { return bool(slot); }));
}

u8 QOR_FunctionFormation::getEmptyPos() const
{
    const auto empty = std::ranges::find_if(m_team, [](const auto& slot) { return !slot; });
    // Turns the entry into a position: if entries 0 and 1 are filled and entry 2 is empty, the
    // result is 3.
    return empty == m_team.end() ? 0 : u8(empty - m_team.begin() + 1);
}

// `typeId` is taken as the base id, so the test works one way: a team with the upgraded card
// matches its base, but a team with the base does not match a query for the upgrade.
bool QOR_FunctionFormation::checkInTeamByType(u32 typeId, const Team& team)
{
    return std::ranges::any_of(team, [&](const auto& slot) {
        return slot && slot->getPartnerData() && isSameCard(slot->getPartnerData()->getTypeId(), typeId);
    });
}

bool QOR_FunctionFormation::partnerHasEquip(u64 uid, u32 typeId) const
{
    const QOR_TeamPartner* slot = getTeamMemberByPartnerUid(uid);
    return slot && slot->hasEquip(typeId);
}

// An occupied position is never available, even if the bag holds something better. For an empty
// one, a single item of the fitting type whose target partner is 0, meaning nobody wears it, is
// enough.
bool QOR_FunctionFormation::checkEquipOpAvailable(const QOR_TeamPartner& slot, int equipPos)
{
    if (slot.getEquipDataByPos(u8(equipPos)))
        return false;
    const ItemType type = QOR_ItemDataCenter::getTypeByEquipPos(u8(equipPos));
    return std::ranges::any_of(instance<QOR_ItemDataCenter>().queryItemsByType(type),
                               [](const auto& item) { return item->getTargetPartnerID() == 0; });
}

bool QOR_FunctionFormation::checkEquipOpAvailable(int index) const
{
    const QOR_TeamPartner* slot = getTeamMemberByPos(index + 1);
    // An empty slot ends the loop before its first round, so a position without a partner never
    // counts as available.
    for (int equipPos = 1; slot && equipPos <= kEquipPositionCount; ++equipPos) {
        if (checkEquipOpAvailable(*slot, equipPos))
            return true;
    }
    return false;
}

bool QOR_FunctionFormation::checkEquipOpAvailable() const
{
    for (int index = 0; index < kPositionCount; ++index) {
        if (checkEquipOpAvailable(index))
            return true;
    }
    return false;
}

// A uid the data center doesn't know changes nothing. The slot is created when its position is
// first filled; after that it is reused, so its equipment stays and passes to the newcomer.
void QOR_FunctionFormation::partnerUpByPartnerUid(u8 pos, u64 uid)
{
    QOR_PartnerData* newcomer = instance<QOR_PartnerDataCenter>().getPartnerDataByUid(uid);
    if (!isPosition(pos) || !newcomer)
        return;
    // Taken by reference, so that a new slot lands in the team itself.
    RefPtr<QOR_TeamPartner>& slot = m_team[pos - 1];
    if (!slot) {
        slot = make<QOR_TeamPartner>();
        slot->setPos(pos);
    }
    slot->upPartner(newcomer);
}

// Either position may be empty. Moving from 2 to an empty 5 leaves entry 1 null and puts the slot
// in entry 4.
bool QOR_FunctionFormation::exchangePartnerPos(u8 a, u8 b)
{
    if (!isPosition(a) || !isPosition(b))
        return false;
    std::swap(m_team[a - 1], m_team[b - 1]);
    for (const u8 pos : {a, b}) {
        // A slot stores its own position, which getPartnerPosByPartnerUid() returns, so it has to
        // follow the swap.
        if (QOR_TeamPartner* slot = getTeamMemberByPos(pos))
            slot->setPos(pos);
    }
    return true;
}

bool QOR_FunctionFormation::equipDownByItemUid(u8 pos, u64 itemUid)
{
    QOR_TeamPartner* slot = getTeamMemberByPos(pos);
    const QOR_ItemData* item = instance<QOR_ItemDataCenter>().queryItemByUid(itemUid);
    return slot && item && slot->equipDownItem(item->getEquipPos());
}

void QOR_FunctionFormation::send_partner_standup(u8 pos, u64 uid)
{
    sendRequest(msg::StandUp, pos, uid);
}

void QOR_FunctionFormation::send_partner_move_pos(u8 a, u8 b)
{
    sendRequest(msg::Move, a, b);
}

void QOR_FunctionFormation::send_partner_pos_list()
{
    sendRequest(msg::Team);
}

void QOR_FunctionFormation::send_partner_view_other_dtl(u32 roleId, u16 value)
{
    sendRequest(msg::ViewOther, roleId, value);
}

void QOR_FunctionFormation::send_ger_up_star_preview(u64 uid)
{
    sendRequest(msg::StarUpPreview, uid);
}

void QOR_FunctionFormation::send_ger_up_star(u64 uid, const RefList<QOR_PartnerData>& materials)
{
    // The request carries just the uids of the materials, in the order of the list.
    std::vector<u64> materialUids;
    std::ranges::transform(materials, std::back_inserter(materialUids), &QOR_PartnerData::getUid);
    sendRequest(msg::StarUp, uid, materialUids);
}

void QOR_FunctionFormation::send_partner_onekey_equip(u64 uid)
{
    sendRequest(msg::OneKeyEquip, uid);
}

// Empty equip positions are left out. With items worn at 1, 2 and 4, the uids go out in the order
// 4, 1, 2.
void QOR_FunctionFormation::send_item_auto_reinforce(const QOR_TeamPartner& slot, u64 uid)
{
    std::vector<u64> itemUids;
    for (const u8 equipPos : kReinforceOrder) {
        if (const QOR_ItemData* item = slot.getEquipDataByPos(equipPos))
            itemUids.push_back(item->getUid());
    }
    sendRequest(msg::AutoReinforce, itemUids, uid);
}

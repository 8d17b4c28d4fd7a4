/*
 * Runs the team formation through its request functions, raw server messages and direct calls on
 * slots, then compares the client with the sandbox that plays the server. A test that sends
 * requests lets the pilot settle before it looks at the result. The shared check covers positions,
 * worn items, the in-team marks of the partner store and the total power. Positions count from 1
 * on the client, while the server's lineup is an array from 0.
 */
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Sandbox/world/Items.h"
#include "Tests/Journeys/partners/PartnerChecks.h"

namespace {

using sandbox::Bytes;
using testing::ElementsAre;
using Formation = QOR_FunctionFormation;
namespace msg = formation::msg;

constexpr u16 kHelmet = 20201;
constexpr u16 kWeapon = 20204;

Formation& team()
{
    return *findFunction<Formation>();
}

// Gives 0 for an empty position, which is also what the server's lineup holds there, so the two
// compare directly.
u64 uidAt(int pos)
{
    const QOR_TeamPartner* slot = team().getTeamMemberByPos(pos);
    return slot ? slot->getUid() : 0;
}

// Takes the first card of exactly this type that is off the team. With none, at(0) throws, so the
// start state has to own a spare one.
u64 benched(u32 typeId)
{
    return instance<QOR_PartnerDataCenter>()
        .getPartnerArray([&](const QOR_PartnerData& card) { return card.getTypeId() == typeId && !card.getIsInTeam(); })
        .at(0)
        ->getUid();
}

// A failed ASSERT_EQ leaves only this helper, so the calling test still runs on.
void expectTeamInStep(Pilot& player)
{
    expectPartnersInStep(player);
    const auto lineup = player.sandbox().inspect([](sandbox::Player& p) { return p.state<sandbox::Partners>().team; });
    for (u8 pos = 1; pos <= formation::kPositionCount; ++pos) {
        ASSERT_EQ(uidAt(pos), lineup[pos - 1]);
        const QOR_TeamPartner* slot = team().getTeamMemberByPos(pos);
        if (!slot)
            continue;
        EXPECT_EQ(slot->getPos(), pos);
        std::set<u64> worn;
        for (const auto& item : slot->getEquips()) {
            EXPECT_EQ(item->getTargetPartnerID(), slot->getUid());
            worn.insert(item->getUid());
        }
        EXPECT_EQ(worn, player.sandbox().inspect([&](sandbox::Player& p) {
            std::set<u64> uids;
            for (const sandbox::Item* item : p.state<sandbox::Items>().wornBy(slot->getUid()))
                uids.insert(item->uid);
            return uids;
        }));
    }
    // Checks both directions: a card in the lineup must carry the mark, and a benched card must
    // not have kept an old one.
    for (const auto& partner : instance<QOR_PartnerDataCenter>().getPartnerArray())
        EXPECT_EQ(partner->getIsInTeam(), std::ranges::count(lineup, partner->getUid()) == 1);
    EXPECT_EQ(team().getFightPower(), player.sandbox().inspect(sandbox::fightPower));
}

auto ownSlot(u8 pos, u64 uid)
{
    return std::tuple(pos, uid, std::vector<u64>{}, u16{0}, u16{0});
}

TEST(Lineup, ANewcomerTakesOverThePositionAndItsEquipment)
{
    Pilot player(Start::Veteran);
    expectTeamInStep(player);
    ASSERT_THAT(team().getTeamMemberByPos(1)->getEquips(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(team().getEmptyPos(), 0);
    EXPECT_FALSE(team().checkInTeamByType(4070));

    // The team is full, so the newcomer replaces the holder of position 1. The move to position 5
    // below counts on this request having been handled first.
    Formation::send_partner_standup(1, benched(14070));
    // Refused: another card of this kind is in the team.
    Formation::send_partner_standup(3, benched(4040));
    Formation::send_partner_move_pos(1, 5);
    player.settle();

    expectTeamInStep(player);
    EXPECT_EQ(team().getTeamMemberByPos(5)->getPartnerData()->getTypeId(), 14070u);
    // The 14070 now in the team answers for the lower 4070, but not for the higher 24070.
    EXPECT_TRUE(team().checkInTeamByType(4070));
    EXPECT_FALSE(team().checkInTeamByType(24070));
    EXPECT_FALSE(team().checkInTeamByType(5010));
}

TEST(Lineup, ANewRoleFillsAndMovesToEmptyPositions)
{
    Pilot player(Start::NewPlayer);
    const u64 starter = uidAt(1);
    EXPECT_EQ(std::tuple(team().getPartnerCount(), team().getEmptyPos()), std::tuple(1, 2));

    Formation::send_partner_standup(2, benched(3020));
    Formation::send_partner_move_pos(1, 6);
    player.settle();

    expectTeamInStep(player);
    // Positions 2 and 6 are taken now, so the first empty one is 1.
    EXPECT_EQ(std::tuple(team().getPartnerCount(), team().getEmptyPos()), std::tuple(2, 1));
    EXPECT_EQ(team().getPartnerPosByPartnerUid(starter), 6);
}

TEST(Lineup, ANewTeamListBenchesThoseItLeavesOutAndSurvivesBadRecords)
{
    Pilot player(Start::Veteran);
    // Read before the push, because the new list moves this partner from position 2 to position 3.
    const u64 kept = uidAt(2);
    // Position 3 comes twice and the later record wins. Positions 0 and 7 and the uid 99 are the
    // bad records.
    player.sandbox().push(msg::TeamReply, std::vector{ownSlot(3, uidAt(1)), ownSlot(3, kept), ownSlot(7, uidAt(3)),
                                                      ownSlot(0, uidAt(4)), ownSlot(4, 99)});
    player.sandbox().push(msg::FightPower, std::map<u8, u64>{{0, 1}, {1, 2}, {3, 500}, {4, 3}, {9, 4}});
    player.sandbox().push(msg::StandUpReply, u8{1}, u8{7}, uidAt(5));
    player.push(msg::MoveReply, u8{1}, u8{3}, u8{0});

    EXPECT_EQ(uidAt(3), kept);
    EXPECT_EQ(team().getPartnerCount(), 2);
    // Of the five powers sent, only the 500 for position 3 ends up in the total.
    EXPECT_EQ(team().getFightPower(), 500u);
    const QOR_PartnerDataCenter& store = instance<QOR_PartnerDataCenter>();
    // The store's count leaves out cards in the team, and the kept partner is the only stored card
    // still marked as in it.
    EXPECT_EQ(store.getPartnerCount(), std::ssize(store.getPartnerArray()) - 1);
}

TEST(Lineup, AnItemLeavesItsWearerEvenOneOutsideTheTeam)
{
    Pilot player(Start::Veteran);
    QOR_TeamPartner& first = *team().getTeamMemberByPos(1);
    QOR_TeamPartner& second = *team().getTeamMemberByPos(2);
    // Holds a reference of its own, so the item outlives its removal from either slot's list.
    const RefPtr<QOR_ItemData> item = first.getEquips().at(0);
    const u8 pos = item->getEquipPos();

    // The argument comes straight from the list that this call takes the item out of.
    EXPECT_TRUE(second.equipUpItem(pos, first.getEquips().at(0)));
    EXPECT_EQ(first.getEquipDataByPos(pos), nullptr);
    EXPECT_EQ(second.getEquipDataByPos(pos), item.get());

    EXPECT_TRUE(team().equipDownByItemUid(2, item->getUid()));
    EXPECT_FALSE(item->getIsUsed());
    EXPECT_TRUE(Formation::checkEquipOpAvailable(second, pos));

    // Names a benched card as the wearer, so no slot lists the item, yet equipping it must still
    // hand it over to the second slot.
    item->setTargetPartnerID(benched(4040));
    EXPECT_TRUE(second.equipUpItem(pos, item));
    EXPECT_EQ(item->getTargetPartnerID(), second.getUid());
    EXPECT_FALSE(Formation::checkEquipOpAvailable(second, pos));
}

TEST(Lineup, OneKeyEquipAndAutoReinforceRaiseThePower)
{
    Pilot player(Start::Veteran);
    // The reference is kept across both requests, so the powers read later come from the same slot
    // object.
    const QOR_TeamPartner& slot = *team().getTeamMemberByPos(5);
    const u64 before = slot.getPower();
    Formation::send_partner_onekey_equip(slot.getUid());
    player.settle();
    expectTeamInStep(player);
    EXPECT_EQ(slot.getEquips().size(), 6u);
    const u64 equipped = slot.getPower();
    EXPECT_GT(equipped, before);

    const u32 coins = player.sandbox().role().coin;
    Formation::send_item_auto_reinforce(slot, slot.getUid());
    player.settle();
    expectTeamInStep(player);
    EXPECT_GT(slot.getPower(), equipped);
    EXPECT_GT(slot.getPartnerData()->getEnhance(), 0);
    EXPECT_LT(player.sandbox().role().coin, coins);
}

TEST(Lineup, AnotherPlayersSlotCarriesItsOwnRecords)
{
    Pilot player(Start::NewPlayer);
    const auto worn = [](u64 uid, u16 typeId, u8 pos) {
        return std::tuple(uid, typeId, u8{1}, u8{0}, u64{5}, pos, u32{0}, u16{0});
    };
    // The bytes follow the order in which the slot reads them: position, uid, item uids, a number,
    // the partner and its items.
    QOR_MsgBuffer buffer(sandbox::encode(u8{3}, u64{0}, std::vector<u64>{1, 4}, u16{0}, sandbox::makePartner(5010, 7),
                                         std::vector{worn(1, kHelmet, 1), worn(4, kWeapon, 4)}));
    QOR_TeamPartner slot;
    slot.readMsgBuffer(buffer);
    slot.refresh();
    slot.cleanReference();

    EXPECT_EQ(buffer.remaining(), 0u);
    EXPECT_FALSE(slot.downPartner());
    EXPECT_EQ(slot.getPartnerData()->getLevel(), 7);
    EXPECT_TRUE(slot.hasEquip(kWeapon));

    player.sandbox().replyNext(msg::AutoReinforce, msg::AutoReinforceReply, u8{0}, u16{0}, u16{0});
    Formation::send_item_auto_reinforce(slot, 9);
    player.settle();
    // Big-endian: a count of 2, the weapon's uid 4 before the helmet's uid 1, then the 9 passed by
    // the caller, not the slot's own uid 0.
    EXPECT_THAT(player.sandbox().requests(msg::AutoReinforce),
                ElementsAre(Bytes{0, 2, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 9}));
}

} // namespace

/*
 * Checks that the game's item store follows the simulated server. Each test starts a veteran
 * player, sends messages or changes the server's state, then reads the shared store and the worn
 * pieces in the team's slots. What player.push sends has taken effect when it returns, while a
 * request made by the game needs player.settle before its outcome can be checked.
 */
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Lookup.h"
#include "Game/core/reward/QOR_RewardData.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Sandbox/world/Reward.h"
#include "Tests/Journeys/items/ItemChecks.h"
#include "Tests/Journeys/partners/PartnerChecks.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace msg = item::msg;

constexpr u8 kWeaponPos = 4;
constexpr u16 kDawnblades = 20704;
constexpr u16 kApple = 30101;

QOR_ItemDataCenter& store()
{
    return instance<QOR_ItemDataCenter>();
}

// The position must be occupied: the lookup gives null for an empty one, and the result is
// dereferenced here.
QOR_TeamPartner& slot(int position)
{
    return *findFunction<QOR_FunctionFormation>()->getTeamMemberByPos(position);
}

RefPtr<QOR_ItemData> spareWeapon()
{
    return findBy(store().getEquips(), &QOR_ItemData::getTypeID, kDawnblades);
}

TEST(ItemStore, HoldsWhatTheServerHoldsAndFollowsItsPushes)
{
    Pilot player(Start::Veteran);
    EXPECT_GE(store().getEquips().size(), 30u);
    expectItemsInStep(player);

    const u32 coin = instance<QOR_RoleData>().getCoin();
    player.adjust([](sandbox::Player& p) {
        sandbox::grant(p,
                       {.coin = 5, .items = {{kApple, 2}, {20202, 2}, {30011, 3}, {30007, 6}}, .partners = {{2010}}});
        auto& items = p.state<sandbox::Items>();
        // The calls are chained, so each consume runs only if the one before gave the expected
        // result; the last must be refused.
        EXPECT_TRUE(items.consume(30203) && items.consume(30001, 7) && !items.consume(30004, 6));
        items.setRank(*items.findSpare(kDawnblades), 3);
    });

    expectItemsInStep(player);
    expectPartnersInStep(player);
    EXPECT_EQ(instance<QOR_RoleData>().getCoin(), coin + 11);
    EXPECT_EQ(store().getItemCountByTid(ItemType::Food, kApple), 101u);
    EXPECT_EQ(store().getItemCountByTid(ItemType::Box, 30203), 0u);
}

TEST(ItemStore, UnknownTemplatesAndUidsAreSkippedAndABagReplyReplacesEverything)
{
    Pilot player(Start::Veteran);
    auto& server = player.sandbox();
    // Template 9 is unknown, so uid 1 is left out of the store, and the three later messages that
    // name it must pass over it without harm to uid 2.
    server.push(msg::BagReply,
                std::vector<sandbox::Item>{{.uid = 1, .templateId = 9}, {.uid = 2, .templateId = kApple}});
    server.push(msg::Counts, std::map<u64, u16>{{1, 8}, {2, 0}});
    server.push(msg::RankChanged, u64{1}, u8{4});
    player.push(msg::Removed, std::vector<u64>{1});

    EXPECT_THAT(store().getEquips(), IsEmpty());
    ASSERT_EQ(store().getTreasures().size(), 1u);
    // A count of zero does not remove the item; it can still be looked up.
    EXPECT_EQ(store().queryItemByUid(2)->getCount(), 0);
    EXPECT_EQ(QOR_RewardData::create(RewardType::Item, 9, 1)->getText(), "");
    EXPECT_EQ(QOR_RewardData::create(RewardType::Partner, 1010, 2)->getText(), "Crumbx2");
    EXPECT_EQ(QOR_RewardData::createCoin(500)->getText(), "Coinsx500");
}

TEST(ItemStore, EquippingTakesAPieceFromItsWearerAndSendsTheOldOneToTheBag)
{
    Pilot player(Start::Veteran);
    // Both pieces are held here, so they can still be compared after the slots have let go of
    // them.
    const RefPtr<QOR_ItemData> old = slot(1).getEquipDataByPos(kWeaponPos);
    const RefPtr<QOR_ItemData> taken = slot(2).getEquipDataByPos(kWeaponPos);
    ASSERT_TRUE(old && taken);

    QOR_ItemDataCenter::send_item_up_equip(slot(1).getUid(), kWeaponPos, taken->getUid(), slot(2).getUid());
    player.settle();

    EXPECT_EQ(slot(1).getEquipDataByPos(kWeaponPos), taken.get());
    EXPECT_EQ(slot(2).getEquipDataByPos(kWeaponPos), nullptr);
    EXPECT_FALSE(old->getIsUsed());
    expectItemsInStep(player);
}

TEST(ItemStore, StrengtheningListsTheLevelsGainedAtEachStep)
{
    Pilot player(Start::Veteran);
    const auto weapon = spareWeapon();
    const auto reply = [&](MessageId id, const auto&... fields) {
        player.push(id, fields...);
        return store().getEnhanceLevelList();
    };
    weapon->setLevel(4);

    // Gains are differences from the level before: starting at 4, the levels 5, 7 and 8 give 1, 2
    // and 1.
    EXPECT_THAT(reply(msg::AutoStrengthenReply, u8{1}, weapon->getUid(), std::vector<u16>{5, 7, 8}),
                ElementsAre(1, 2, 1));
    EXPECT_THAT(reply(msg::AutoStrengthenReply, u8{1}, weapon->getUid(), std::vector<u16>{}), IsEmpty());
    // From 8 to 11 is a gain of 3, so the empty reply before it left the level alone.
    EXPECT_THAT(reply(msg::StrengthenReply, u8{1}, weapon->getUid(), u16{11}), ElementsAre(3));
    // Result 2 is a refusal: its level 20 is ignored and the list is emptied.
    EXPECT_THAT(reply(msg::StrengthenReply, u8{2}, weapon->getUid(), u16{20}), IsEmpty());
    EXPECT_EQ(weapon->getLevel(), 11);
}

TEST(ItemStore, EnhancingUsesUpTheMaterialEvenAWornOne)
{
    Pilot player(Start::Veteran);
    const auto weapon = spareWeapon();
    // The uid is read first, since the slot no longer has the piece after the reply.
    const u64 material = slot(1).getEquipDataByPos(kWeaponPos)->getUid();

    player.push(msg::EnhanceReply, u8{1}, weapon->getUid(), material, u8{12}, u8{1});

    EXPECT_EQ(weapon->getLevel(), 12);
    EXPECT_EQ(weapon->getName(), "Twin Dawnblades+1");
    EXPECT_EQ(store().queryItemByUid(material), nullptr);
    EXPECT_EQ(slot(1).getEquipDataByPos(kWeaponPos), nullptr);
}

} // namespace

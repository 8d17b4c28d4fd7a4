/*
 * Checks how the partner store follows the server's messages, picks evolve and star-up materials,
 * and writes its requests. The first test lets the sandbox change its own records and compares
 * both sides; the others push hand-made records or give fixed replies, so the server's state plays
 * no part in them. Uids are small numbers here, which makes order and selection easy to read.
 */
#include "Game/core/tables/QOR_Attribute.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Tests/Journeys/partners/PartnerChecks.h"

namespace {

using sandbox::Bytes;
using testing::ElementsAre;
using testing::IsEmpty;
namespace msg = partner::msg;

QOR_PartnerDataCenter& store()
{
    return instance<QOR_PartnerDataCenter>();
}

// Leaves attack, HP and the other values at their defaults, as the store has to cope with records
// that lack them.
sandbox::Partner card(u64 uid, u32 typeId, u16 level = 1, u16 rank = 0)
{
    return {.uid = uid, .typeId = typeId, .rank = rank, .level = level};
}

std::vector<u64> uids(const QOR_PartnerDataCenter::Partners& partners)
{
    std::vector<u64> result;
    for (const auto& partner : partners)
        result.push_back(partner->getUid());
    return result;
}

TEST(PartnerStore, HoldsWhatTheServerHoldsAndFollowsItsPushes)
{
    Pilot player(Start::Veteran);
    EXPECT_GE(store().getPartnerArray().size(), 30u);
    expectPartnersInStep(player);

    player.adjust([](sandbox::Player& p) {
        sandbox::removePartners(p, {p.state<sandbox::Partners>().owned.rbegin()->first});
        sandbox::gainPartnerExperience(p, sandbox::addPartner(p, 2010), 5);
        sandbox::gainPartnerExperience(p, *sandbox::findPartner(p, p.state<sandbox::Partners>().team[0]), 20'000);
        // A reference to the server's own record, so the edits below are also what the comparison
        // afterwards expects.
        sandbox::Partner& changed = sandbox::addPartner(p, 4040);
        changed.typeId = 5010;
        changed.rank = 11;
        changed.starcost = 777;
        sandbox::updatePartner(p, changed);
    });
    expectPartnersInStep(player);
    // Rank 11 is one past the awakening at ten, so the name shows +1.
    EXPECT_EQ(store().getPartnerArray().back()->getName(), "Emberwyrm+1");
}

TEST(PartnerStore, ListsReplaceOrAppendAndOnlyASuccessfulEvolveConsumes)
{
    Pilot player(Start::NewPlayer);
    auto& server = player.sandbox();
    server.push(msg::ListReply, std::vector{card(1, 4040, 11)});
    server.push(msg::AddedList, std::vector{card(2, 4040), card(3, 999)});
    server.push(msg::Gained, std::vector{card(4, 4040)});
    // A count of zero stands for an empty list and adds nothing. The change after it names uid 99,
    // which nobody owns, and must leave the store as it is.
    server.push(msg::Gained, u16{0});
    server.push(msg::Changed, u64{99}, u16{1});
    // Result 2 is a failure, so the material with uid 2 stays.
    player.push(msg::EvolveReply, u8{2}, u64{1}, std::vector<u64>{2});
    EXPECT_THAT(uids(store().getPartnerArray()), ElementsAre(1, 2, 3, 4));
    // The records came without values.
    EXPECT_EQ(store().getPartnerDataByUid(1)->getMaxHp(), 2 * findPartnerTemplate(4040)->getMaxHp());
    EXPECT_EQ(store().getPartnerDataByUid(3)->getMaxHp(), 0u);

    QOR_PartnerData& evolved = *store().getPartnerDataByUid(1);
    // Three big-endian numbers: 50, 100 and 1 * 256 + 0 = 256. The third turns up as the attribute
    // of type 7.
    QOR_MsgBuffer detail({0, 50, 0, 100, 1, 0});
    evolved.resetProperty(detail);
    const auto& attributes = evolved.getAttributeList();
    ASSERT_EQ(attributes.size(), 16u);
    EXPECT_EQ(std::tuple(attributes[2]->getType(), attributes[2]->getValue()), std::tuple(7, 256.f));
    EXPECT_EQ(attributes.back()->getValue(), float(evolved.getMaxHp()));

    // Result 1 uses up uids 2 and 4. It also empties the attribute list of the evolved partner,
    // seen through the reference taken earlier.
    player.push(msg::EvolveReply, u8{1}, u64{1}, std::vector<u64>{2, 4});
    EXPECT_THAT(uids(store().getPartnerArray()), ElementsAre(1, 3));
    EXPECT_THAT(attributes, IsEmpty());
}

TEST(PartnerStore, MaterialsAreUntrainedCardsOffTheTeamWithUpgradedOnesLast)
{
    Pilot player(Start::NewPlayer);
    player.push(msg::ListReply, std::vector{card(1, 4040), card(2, 14040), card(3, 4040), card(4, 4040, 2),
                                            card(5, 4040, 1, 1), card(6, 4040), card(7, 5010), card(8, 999)});
    store().getPartnerDataByUid(6)->setIsInTeam(true);
    const QOR_PartnerData& target = *store().getPartnerDataByUid(1);

    // Only uid 3 is left: 1 is the target, 2 is already upgraded, 4 has a level, 5 has a rank, 6
    // is in the team, and 7 and 8 are other cards.
    EXPECT_THAT(uids(store().getAllArrayByUpStepId(target, 4040)), ElementsAre(3));
    EXPECT_THAT(uids(store().getAllArrayByUpstarId(target)), ElementsAre(3, 2));
    // With false the team member 6 is included, and training does not matter. The call below
    // passes true and loses 6, as well as the excluded 1 and the already chosen 3.
    EXPECT_THAT(uids(store().getArrayByStar(4, 1, false)), ElementsAre(2, 3, 4, 5, 6));
    EXPECT_THAT(uids(store().getAllArrayByStar({{3, store().getPartnerDataByUid(3)}}, 1, true)),
                ElementsAre(2, 4, 5, 7, 8));
    EXPECT_EQ(store().getPartnerCount(), 7);
}

TEST(PartnerStore, LevelUpAndEvolveRequestsListTheirMaterials)
{
    Pilot player(Start::NewPlayer);
    // Fixed replies keep the sandbox from looking up these made-up uids.
    player.sandbox().replyNext(msg::LevelUp, msg::LevelUpReply, u8{9});
    player.sandbox().replyNext(msg::Evolve, msg::EvolveReply, u8{9});
    QOR_PartnerDataCenter::send_partner_levelup(1, {{9, 2}, {8, 3}});
    QOR_PartnerDataCenter::send_pet_up_rank_reset(1, {{7, nullptr}});
    player.settle();

    EXPECT_THAT(
        player.sandbox().requests(msg::LevelUp),
        ElementsAre(Bytes{0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 8, 0, 3, 0, 0, 0, 0, 0, 0, 0, 9, 0, 2}));
    EXPECT_THAT(player.sandbox().requests(msg::Evolve),
                ElementsAre(Bytes{0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 7}));
}

} // namespace

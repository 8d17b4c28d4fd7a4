/*
 * Feeds encoded server messages to a family module and checks the state it derives from them:
 * member order, blessings, join requests, battle times and the grouped log. The helpers write
 * records field by field in wire order, and the fixture wraps them into replies and delivers them.
 * Tests that depend on configuration store a table and load it before sending the messages that
 * use it. The remaining tests cover the configuration itself, the parsing of rewards and two small
 * rules of the text field and the emblem strip.
 */
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/reward/RewardIds.h"
#include "Game/family/create/QOR_LayerFamilyCreate.h"
#include "Game/family/guild/QOR_FamilyConfigure.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/family/guild/QOR_ParsingReward.h"
#include "Game/family/notice/FamilyNoticeField.h"
#include "Tests/Support/TableTest.h"

#include <ctime>

namespace {

using namespace guild;
using testing::ElementsAre;

/// A member record as the server sends it; the player is role 0 until a role record comes.
QOR_MsgBuffer& member(QOR_MsgBuffer& out, u32 roleId, u8 title, u64 power = 1000)
{
    // The braced types set how many bytes each field takes, so replacing u32{0} by a plain 0 or
    // another width would shift everything after it.
    out.writeFields(roleId, std::string("M") + std::to_string(roleId), u32{0}, u32{roleId * 10}, u32{0}, u8{0}, u8{1},
                    u8{0}, u16{30}, power, title, u32{0}, u32{0});
    return out;
}

struct Member {
    u32 roleId;
    u8 title;
    u64 power = 1000;
};

QOR_MsgBuffer familyRecord(u32 familyId, const std::vector<Member>& members)
{
    QOR_MsgBuffer out;
    // The member count goes out twice, once among these fixed fields and once as the length in
    // front of the list.
    out.writeFields(familyId, std::string("Oaks"), u16{3}, u32{0}, std::string(), u32{1}, std::string("Lead"),
                    u16(members.size()), u32{500}, std::string("Hello"));
    out.writeU16(u16(members.size()));
    for (const Member& one : members)
        member(out, one.roleId, one.title, one.power);
    out.writeFields(u32{7}, u32{0}, u32{4}, u8{30}, u16{1}, u16{2}, u16{3}, u32{0});
    return out;
}

std::vector<u32> roleIds(const QOR_FamilyInfoData& family)
{
    std::vector<u32> ids;
    for (const auto& one : family.getMemberList())
        ids.push_back(one->getRoleID());
    return ids;
}

class GuildState : public TableTest {
protected:
    void deliver(MessageId id, QOR_MsgBuffer buffer) { family.deliver(id, buffer); }
    void joinWith(const std::vector<Member>& members)
    {
        // The reply starts with one byte of its own, 0 here, and the family record follows it
        // directly.
        std::vector<u8> reply{0};
        // An empty list is sent as family id 0, the form in which a player without a family is
        // reported.
        const auto record = familyRecord(members.empty() ? 0 : 9, members).bytes();
        reply.insert(reply.end(), record.begin(), record.end());
        deliver(msg::GetInfoReply, QOR_MsgBuffer(reply));
    }

    QOR_FunctionFamily family;
};

TEST_F(GuildState, TheOwnMemberComesFirstAndTheRestBySelectionOfTitle)
{
    EXPECT_FALSE(family.isJoined());
    // Role 0 is the player. The exchanges of the sort decide among equal titles.
    joinWith({{5, 3}, {6, 2}, {0, 3}, {7, 0}, {8, 2}, {9, 1}});
    ASSERT_TRUE(family.isJoined());
    // After the player the titles rise 0, 1, 2, 2, 3. Role 8 stands before role 6 although 6 was
    // sent first, so equal titles do not keep the order they arrived in.
    EXPECT_THAT(roleIds(family.getFamilyInfo()), ElementsAre(0, 7, 9, 8, 6, 5));
    EXPECT_EQ(family.getFamilyInfo().getFamilyName(), "Oaks");
    EXPECT_EQ(family.getFamilyInfo().getSignLv(), 3);
    EXPECT_EQ(family.getFamilyInfo().getSelfTitle(), 3);

    // A family record of id 0 is no family.
    joinWith({});
    EXPECT_FALSE(family.isJoined());
}

TEST_F(GuildState, TitlesWithinTheirLimitsAndBlessingsByRankOfPower)
{
    storeTable("config/family.xml", R"(<family><blesss><bless rank="0" addatr="1"/><bless rank="1" addatr="10"/>
        <bless rank="3" addatr="30"/></blesss></family>)");
    instance<QOR_FamilyConfigure>().load();

    joinWith({{0, 0, 500}, {2, 2, 900}, {3, 2, 900}, {4, 3, 100}});
    EXPECT_TRUE(family.checkAssistAvailable());
    EXPECT_TRUE(family.checkAdminAvailable());
    // Equal power shares a rank, and the next one skips it: 1, 1, 3; a rank without a row takes rank 0's.
    EXPECT_EQ(family.getBlessBufByRoleID(2)->getAddAtr(), 10);
    EXPECT_EQ(family.getBlessBufByRoleID(3)->getAddAtr(), 10);
    // Role 0 has 500 with two stronger members ahead, so it takes rank 3 and its 30. Role 4 comes
    // fourth, finds no row for rank 4 and falls back to the 1 of rank 0.
    EXPECT_EQ(family.getBlessBufByRoleID(0)->getAddAtr(), 30);
    EXPECT_EQ(family.getBlessBufByRoleID(4)->getAddAtr(), 1);
    EXPECT_EQ(family.getBlessBufByRoleID(77), nullptr);

    // Compared with the first list, title 1 goes from no holder to one and title 2 from two
    // holders to three, and with that both checks turn false.
    joinWith({{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}});
    EXPECT_FALSE(family.checkAssistAvailable());
    EXPECT_FALSE(family.checkAdminAvailable());
}

TEST_F(GuildState, AgreeAndRefuseRepliesResolveTheRequestsInTheOrderSent)
{
    QOR_MsgBuffer requests;
    requests.writeFields(u8{0}, u16{3});
    for (const u32 roleId : {21u, 22u, 23u})
        requests.writeFields(roleId, std::string("R"), u16{1}, u64{1}, u32{1}, u32{9}, u8{0}, u8{1}, u32{0});
    deliver(msg::RequestListReply, requests);
    ASSERT_EQ(family.getRequestList().size(), 3u);

    // Nothing in flight: a refusal removes nothing.
    deliver(msg::RefuseJoinReply, QOR_MsgBuffer({0}));
    EXPECT_EQ(family.getRequestList().size(), 3u);

    // The replies carry a single byte and no role id, so each is matched to the request sent
    // earlier. Agreeing to 22 before refusing 21 shows that the order of sending counts and not
    // the order of the list.
    family.cs_family_agree_join(22);
    family.cs_family_refuse_join(21);
    // The entry leaves the list although this reply carries 3 and not 0.
    deliver(msg::AgreeJoinReply, QOR_MsgBuffer({3}));
    EXPECT_EQ(family.getRequestList().size(), 2u);
    deliver(msg::RefuseJoinReply, QOR_MsgBuffer({0}));
    ASSERT_EQ(family.getRequestList().size(), 1u);
    EXPECT_EQ(family.getRequestList()[0]->getRoleID(), 23u);
}

TEST_F(GuildState, StageTimesFollowTheCycleAndAStageBeyondItChangesNothing)
{
    // Five different lengths, in hours, make a start time built from the wrong stage show up in
    // the sums below.
    storeTable("config/family.xml", R"(<family><battle time1="1" time2="2" time3="3" time4="4" time5="5"
        battleCd="60"/></family>)");
    instance<QOR_FamilyConfigure>().load();
    const auto info = [&](u8 stage, u32 left, u8 signedUp, u16 opponent, u8 attacks, u8 joined) {
        QOR_MsgBuffer out;
        out.writeFields(stage, left, signedUp, opponent, std::string("Rivals"), attacks, u8{0}, u8{3}, u8{3});
        out.writeFields(u16{0}, u16{0}, u8{0}, u16{0}, joined);
        deliver(msg::BattleInfoReply, out);
    };
    // The server's clock reads 0 here.
    constexpr u32 h = 3600;
    info(2, 1000, 1, 4, 0, 1);
    // Entry i is the next start of stage i. Stage 2 has 1000 seconds left, so stage 3 starts at
    // 1000 and lasts 4 hours; stage 4 follows and lasts 5, which puts stage 0 at 9 hours, stage 1
    // at 10 and stage 2 itself at 12.
    EXPECT_THAT(family.getStageStartTimes(),
                ElementsAre(1000 + 9 * h, 1000 + 10 * h, 1000 + 12 * h, 1000, 1000 + 4 * h));
    // The wait runs to the next stage 1: the rest of stage 2, then stages 3, 4 and 0 in full.
    EXPECT_EQ(family.getNextSignTimeLeft(), 1000 + 4 * h + 5 * h + 1 * h);
    EXPECT_FALSE(family.needWaitNextBattle());

    // Stage 7 lies outside the five stages, so the times computed from the previous message stay
    // as they were.
    info(7, 50, 1, 4, 0, 1);
    EXPECT_THAT(family.getStageStartTimes(),
                ElementsAre(1000 + 9 * h, 1000 + 10 * h, 1000 + 12 * h, 1000, 1000 + 4 * h));

    // Signed up and taking part, but no opponent was found.
    info(3, 10, 1, 0, 0, 1);
    EXPECT_TRUE(family.isFamilyBattleMatchNone());
    EXPECT_TRUE(family.needWaitNextBattle());
    info(1, 10, 0, 0, 0, 0);
    // Stage 1 is already running, so there is nothing left to wait for.
    EXPECT_EQ(family.getNextSignTimeLeft(), 0);
    EXPECT_FALSE(family.needWaitNextBattle());

    // An attack with none left stays at 0.
    deliver(msg::BattleAttackReply, QOR_MsgBuffer({0, 0, 0, 0, 5}));
    EXPECT_EQ(family.getBattleInfo().getAttackCount(), 0);
}

TEST_F(GuildState, TheLogIsGroupedByLocalDayOldestDayFirstNewestLineFirst)
{
    // The moment is built from local calendar fields, because the days are split at local midnight
    // and a fixed number would fall elsewhere in another time zone. A tm_isdst of -1 lets mktime
    // decide about daylight saving.
    std::tm evening{};
    evening.tm_year = 126;
    evening.tm_mon = 5;
    evening.tm_mday = 3;
    evening.tm_hour = 23;
    evening.tm_min = 59;
    evening.tm_isdst = -1;
    const auto late = u32(std::mktime(&evening));
    QOR_MsgBuffer log;
    log.writeU16(3);
    // The three times are 00:01 of the next day, 23:58 and 23:59, sent unsorted so that the order
    // inside a day has to come from the grouping.
    for (const u32 time : {late + 120, late - 60, late})
        log.writeFields(time, std::to_string(time));
    deliver(msg::RequestLogReply, log);
    const auto& days = family.getLogGroups();
    ASSERT_EQ(days.size(), 2u);
    ASSERT_EQ(days[0].size(), 2u);
    EXPECT_EQ(days[0][0]->getTime(), late);
    EXPECT_EQ(days[0][1]->getTime(), late - 60);
    EXPECT_EQ(days[1][0]->getTime(), late + 120);
}

TEST_F(GuildState, TheConfigurationKeepsEmblemsOfEveryRootAndTheRestOfTheLast)
{
    // Two root elements stand side by side. Emblem 2 survives from the first, but building 1 does
    // not, because the second root brings its own buildings.
    storeTable("config/family.xml", R"(
        <family><icons><icon id="2" pic="b.png"/></icons><buildings><building id="1"/></buildings></family>
        <family><icons><icon id="1" pic="a.png"/></icons>
          <buildings><building id="3" pic="shop.png"><level lv="1" cost="10"/><level lv="2" cost="20"/></building>
          </buildings><builds><build id="2" pic="gold.png"/></builds></family>)");
    auto& table = instance<QOR_FamilyConfigure>();
    ASSERT_TRUE(table.load());
    EXPECT_EQ(table.getIconMap().size(), 2u);
    EXPECT_EQ(table.getIconByID(2), "b.png");
    EXPECT_EQ(table.getIconByID(3), "");
    EXPECT_EQ(table.getBuildingConfigByID(1), nullptr);
    const QOR_FamilyBuildingConfig& shop = *table.getBuildingConfigByID(3);
    EXPECT_EQ(shop.getCostByLv(2), 20);
    // A level without a row costs 0, and so does a negative one.
    EXPECT_EQ(shop.getCostByLv(3), 0);
    EXPECT_EQ(shop.getCostByLv(-1), 0);
    EXPECT_EQ(table.getConIconByIndex(2), "gold.png");
    EXPECT_EQ(table.getAddBuff(1), nullptr);
}

TEST(GuildRewards, KindsBecomeItemsAndPartnersAndAnUnknownKindEndsTheList)
{
    QOR_MsgBuffer list;
    // Each entry is a kind byte and a packed number with the value in the high 16 bits and the
    // count in the low 16: (200 << 16) | 5 reads as value 200, count 5. Kind 9 is not known, so
    // init returns false but keeps the two entries read before it.
    list.writeFields(u16{3}, u8{6}, u32{(200u << 16) | 5}, u8{7}, u32{(1010u << 16) | 1}, u8{9}, u32{0});
    const auto rewards = make<QOR_ParsingReward>();
    EXPECT_FALSE(rewards->init(list));
    const auto& read = rewards->getRewardArray();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->getValue(), 200u);
    EXPECT_EQ(read[0]->getCount(), 5u);
    // A partner is shown by the partner's icon.
    EXPECT_EQ(read[1]->getType(), RewardType::Partner);
    EXPECT_EQ(read[1]->getValue(), 1010u);
}

} // namespace

namespace {

TEST(GuildTyping, TheNoticeStaysBelowItsWidthAndTheStripCentresALaterEmblem)
{
    const std::string seventyNine(79, 'a');
    // 79 plus 1 makes 80, which is still accepted; 81 is not.
    EXPECT_TRUE(FamilyNoticeField::allowsInsertion(seventyNine, "b"));
    EXPECT_FALSE(FamilyNoticeField::allowsInsertion(seventyNine, "bc"));
    // A character beyond Latin-1 counts twice; a line feed is let through whatever the width.
    EXPECT_FALSE(FamilyNoticeField::allowsInsertion(seventyNine, "\u00e9\u4e00"));
    EXPECT_TRUE(FamilyNoticeField::allowsInsertion(std::string(90, 'a'), "\n"));

    EXPECT_EQ(QOR_LayerFamilyCreate::startOffset(400, 2), 0);
    // The middle of emblem 5 lies at 5.5 * 100 = 550, so the strip moves by 200 - 550 = -350 to
    // bring it to the centre of a width of 400. Emblem 2 leaves the strip at its start.
    EXPECT_EQ(QOR_LayerFamilyCreate::startOffset(400, 5), 200 - 50 * 11);
}

} // namespace

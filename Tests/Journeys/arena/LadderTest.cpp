/*
 * Plays the arena ladder through its windows, as a player would. A Pilot opens the arena, taps
 * handlers by name and reads the texts on screen, while a sandbox server answers the requests. A
 * test can line up a reply with replyNext, which has to come before the tap that asks for it, or
 * push a message unasked. What arrives is held by the one QOR_FunctionPvp that controller() looks
 * up, so the tests check that object and the windows side by side.
 */
#include "Sandbox/features/arena/Ladder.h"

#include "Game/arena/ladder/QOR_FunctionPvp.h"
#include "Game/arena/ladder/QOR_PvpLayerMain.h"
#include "Game/arena/ladder/QOR_PvpRankNode.h"
#include "Game/arena/ladder/QOR_PvpRewardChoose.h"
#include "Game/arena/ladder/QOR_PvpUpRankReward.h"
#include "Game/battle/replay/QOR_BattleLayerMain.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/Requests.h"
#include "Game/partners/compare/QOR_TeamLayerCompare.h"
#include "Game/partners/formation/QOR_FormationLayerMain.h"
#include "Game/shell/world/QOR_WorldLayerMain.h"
#include "Sandbox/world/Reward.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using sandbox::Writer;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The lookup's result is dereferenced unchecked, so a Pilot has to exist before this is called.
QOR_FunctionPvp& controller()
{
    return *findFunction<QOR_FunctionPvp>();
}

/// The rival who holds that rank while the veteran is below it.
std::string rivalAt(int rank)
{
    // Ranks count from 1 and the list from 0.
    return sandbox::rivals().at(rank - 1).side.name;
}

// The outcome has to be decided before the tap, because the tap is what asks the server for the
// fight.
void fightAndFinish(Pilot& player, const std::string& rival, bool win)
{
    player.decideNextFight(win);
    player.tap("onFightClicked", {.row = rival});
    player.finishBattle();
}

// Pushes a whole ladder unasked. Rank 21, for example, becomes the row "Seat 21" with ID 521, so a
// test can name a row by its rank.
void pushLadder(Pilot& player, u16 ownRank, const std::vector<u16>& ranks)
{
    std::vector<Writer> rows;
    for (const u16 rank : ranks)
        rows.emplace_back().put(u32{500u + rank}, true, u8{9}, u8{0}, "Seat " + std::to_string(rank), u64{1}, rank,
                                u32{0});
    player.push(10802, ownRank, rows);
}

// Packs one report in the order in which the client reads it. The fixed values 1000, 7 and 30
// return in the wording test as time, rank and badges.
Writer report(u8 type, std::string_view name = "Ann")
{
    return Writer().put(u64{1}, type, name, u32{2}, u32{1000}, u16{7}, u32{30});
}

} // namespace

TEST(Arena, AWinTakesTheRankOffersABoxAndThenPaysForTheNewBest)
{
    Pilot player(Start::Veteran);
    // True before the arena is first opened, and false once the fight is over and the prizes are
    // taken.
    EXPECT_TRUE(controller().checkList());
    player.open(FunctionType::Pvp);
    player.expectText("Challenges 15/15");
    player.expectText("Refill timer 00:00");
    player.shot("ladder");

    fightAndFinish(player, rivalAt(9), true);
    // The request names the rival by ID and also by the rank the player saw, so the server can
    // notice that the rank has changed since.
    EXPECT_THAT(player.sandbox().requests(10804), ElementsAre(sandbox::encode(u32{900009}, u16{9})));
    player.shot("victory");
    player.waitForText("Spoils of victory");
    player.shot("boxes");
    player.tap("onBtnBoxClicked", {.tag = 2});
    player.waitForText("Collect");
    player.shot("boxes_open");
    player.tap("onBtnConfirm");

    // The comparison opens on top of the result; closing it leads back there, and onRightOkClicked
    // then moves on.
    player.tap("onCompareClicked");
    player.window<QOR_TeamLayerCompare>();
    player.tap("onCloseClick");
    player.tap("onRightOkClicked");
    // The veteran starts at rank 12, so rank 9 is 12 - 9 = 3 places better than the old best.
    player.waitForText("Up 3 on your best");
    player.expectText("1500");
    player.shot("rank_up");
    player.tap("onGetReward");

    EXPECT_EQ(controller().getMyRank(), 9);
    EXPECT_FALSE(controller().checkList());
    player.expectText("Challenges 14/15");
    // Only the minutes are compared, because the clock runs on during the test.
    player.expectText("Refill timer 59:");
    player.expectText(rivalAt(6));
    player.tap("onCloseClicked");
    player.window<QOR_WorldLayerMain>();
}

TEST(Arena, ALossKeepsTheRankAndLeavesAReportToReplay)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    player.open(FunctionType::Pvp);
    fightAndFinish(player, rivalAt(10), false);
    player.shot("defeat");
    // After a defeat this handler opens the comparison of the two teams, as onCompareClicked does
    // after a win.
    player.tap("onOnceMoreClicked");
    player.window<QOR_TeamLayerCompare>();
    player.tap("onCloseClick");
    player.tap("onRightClicked");
    // Gives a reward window time to appear before its absence is checked.
    player.wait(3);
    EXPECT_EQ(player.find<QOR_PvpUpRankReward>(), nullptr);
    EXPECT_EQ(controller().getPvpUnReadNum(), 3);
    player.shot("ladder_1136");

    player.tap("OnReportClick");
    player.expectText("You stay at rank 12");
    player.expectText("3d ago");
    player.shot("reports_1136");
    // Each replay runs through the battle to the comparison, and closing that has to lead back to
    // the ladder, where the next report can be tapped.
    for (const int nth : {0, 2}) {
        player.tap("OnClickReplay", {.nth = nth});
        player.finishBattle();
        player.window<QOR_TeamLayerCompare>();
        player.shot("replay_comparison");
        player.tap("onCloseClick");
        player.window<QOR_PvpLayerMain>();
    }
    // A result of 2 in the reply refuses the replay, and the player gets a message instead of a
    // battle.
    player.sandbox().replyNext(11520, 11521, u8{2});
    player.tap("OnClickReplay");
    player.expectText("can no longer be replayed");

    // With nothing unread the reports are not fetched again, except by the refresh button.
    player.tap("OnScrambleClick");
    player.tap("OnReportClick");
    // Still the one request from the first opening, although the reports have been opened twice.
    EXPECT_EQ(player.sandbox().requests(11501).size(), 1u);
    player.tap("onBtnFreshClick");
    EXPECT_EQ(player.sandbox().requests(11501).size(), 2u);
    player.expectText("You stay at rank 12");
}

TEST(Arena, OpensARivalsLineupTheOwnFormationAndTheRules)
{
    // Ranks 4 and 12 change places before play starts, which lifts the veteran from 12 to 4.
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) { p.state<sandbox::Ladder>().exchange(4, 12); }});
    player.open(FunctionType::Pvp);
    player.shot("ladder_top");
    // At rank 4 the fourth row is the player's own, and a tap there must not ask for a lineup.
    player.tap("onCompareClick", {.nth = 3});
    EXPECT_TRUE(player.sandbox().requests(10442).empty());

    player.tap("onCompareClick", {.row = rivalAt(2)});
    player.window<QOR_FormationLayerMain>();
    EXPECT_THAT(player.sandbox().requests(10442), ElementsAre(sandbox::encode(u32{900002}, u16{0})));
    player.shot("rival_lineup");
    player.tap("onCloseClicked");

    player.tap("onAdjustFormationClicked");
    // The formation window covers the ladder, so the fight button beneath it must not take a tap.
    EXPECT_FALSE(player.canTap("onFightClicked"));
    player.shot("own_formation");
    player.tap("onCloseClicked");

    player.tap("onShowInfo");
    player.expectText("pick one of three boxes");
}

TEST(Arena, RefusedFightsStartNoBattle)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Pvp);
    // Pairs each refusing result with a piece of the message it must show.
    const std::pair<u8, const char*> refusals[] = {
        {2, "rank has changed"}, {3, "no challenges left"}, {4, "another fight"}, {5, "yourself"}, {6, "your team"}};
    for (const auto& [result, text] : refusals) {
        player.sandbox().replyNext(10804, 10805, result);
        player.tap("onFightClicked");
        player.expectText(text);
        // Leaves time for a battle to start by mistake; the next tap works only if the ladder is
        // still there.
        player.wait(3);
    }
    // A result of 1 is no refusal: the rank becomes 7. Still, neither a battle nor a reward window
    // may open from this reply alone.
    player.sandbox().replyNext(10804, 10805, u8{1}, u16{7}, u32{20}, u16{0}, u32{500}, u32{5});
    player.tap("onFightClicked");
    player.wait(2);
    EXPECT_EQ(controller().getMyRank(), 7);
    EXPECT_EQ(player.find<QOR_BattleLayerMain>(), nullptr);
    EXPECT_EQ(player.find<QOR_PvpUpRankReward>(), nullptr);

    // From rank 20 the row at 23 is too far down. The client refuses by itself, so the count stays
    // at 6: five refusals and the one reply with result 1.
    pushLadder(player, 20, {21, 22, 23});
    player.tap("onFightClicked", {.row = "Seat 23"});
    player.expectText("out of your reach");
    EXPECT_EQ(player.sandbox().requests(10804).size(), 6u);
}

TEST(Arena, WithoutChallengesItOffersMoreAndCountsDownToTheNext)
{
    Pilot player(Start::NewPlayer, {.adjust = [](sandbox::Player& p) { p.setLevel(5); }});
    player.open(FunctionType::Pvp);
    player.tap("OnReportClick");
    player.expectText("No reports yet");
    player.shot("reports_empty");
    player.tap("OnScrambleClick");
    player.expectNoText("No reports yet");

    // The message carries the challenges left and the time of the next one. Ninety seconds show as
    // 01:30 and falling, so only the minutes are compared.
    player.push(10116, u8{0}, serverTime() + 90);
    player.expectText("Refill timer 01:");
    player.tap("onFightClicked");
    player.expectText("5 arena");
    player.shot("no_challenges");
    // Without challenges the tap leads to an offer and sends no request to fight.
    EXPECT_TRUE(player.sandbox().requests(10804).empty());

    // A time that has passed shows as 00:00 and not as a negative rest. The count stays 0, so the
    // client does not add the challenge by itself.
    player.push(10116, u8{0}, serverTime() - 1);
    player.expectText("Refill timer 00:00");
    player.expectText("Challenges 0/15");
}

TEST(Arena, ANewPlayerCanReachAndBeatTheTutorialsOpponent)
{
    // This fight's outcome is not decided beforehand, so the team has to win it. The player is set
    // to level 5, and the first partner gains the experience that belongs to that level.
    Pilot player(Start::NewPlayer, {.adjust = [](sandbox::Player& p) {
                     p.setLevel(5);
                     sandbox::Partner& first = *sandbox::findPartner(p, p.state<sandbox::Partners>().team[0]);
                     sandbox::gainPartnerExperience(p, first, sandbox::partnerExperienceAt(5));
                 }});
    player.open(FunctionType::Pvp);
    player.shot("ladder_new_player");
    std::vector<Node*> targets;
    for (const QOR_PvpRankNode* cell : player.findAll<QOR_PvpRankNode>()) {
        // Cells that are not the tutorial's target give null for this tag; exactly one may answer.
        if (Node* target = cell->getTutorialNodeByTag(1510))
            targets.push_back(target);
    }
    ASSERT_EQ(targets.size(), 1u);
    // Takes the last row but one in rank order, which needs a ladder of at least two. It is read
    // before the fight, because a win changes the ladder.
    const u16 rank = controller().getLadder().rbegin()[1]->getRoleRank();

    player.tap(*targets.front()->parent());
    player.finishBattle();
    EXPECT_EQ(controller().getMyRank(), rank);
}

TEST(Arena, TheLadderMarksWhoIsInReachAndScrollsToTheFirst)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Pvp);
    const std::vector<u16> ten = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    // Own rank, rows sent and rows expected in reach. From rank 8 these are the five above and the
    // two below, without the player's own. At rank 5 the first eight are marked, the own row among
    // them. Rank 0 reaches nobody, and an empty ladder still gets the player's own row.
    const struct {
        u16 own;
        std::vector<u16> sent;
        std::vector<u16> inReach;
    } cases[] = {
        {2, {}, {2}},
        {0, ten, {}},
        {5, ten, {1, 2, 3, 4, 5, 6, 7, 8}},
        {6, {9, 8, 7, 5}, {5, 7, 8}},
        {8, ten, {3, 4, 5, 6, 7, 9, 10}},
    };
    for (const auto& [own, sent, inReach] : cases) {
        pushLadder(player, own, sent);
        std::vector<u16> marked;
        // The rows come out in ascending order of rank, although they were pushed from 10 down to
        // 1.
        for (const auto& row : controller().getLadder()) {
            if (row->getCanFight())
                marked.push_back(row->getRoleRank());
        }
        EXPECT_THAT(marked, ElementsAreArray(inReach)) << "own rank " << own;
    }
    // In the last case the first row in reach is rank 3, and scrolling to it moves Seat 1 out of
    // view.
    player.expectText("Seat 3");
    EXPECT_FALSE(player.sees("Seat 1"));
}

TEST(Arena, EachKindOfReportsKeepsItsOwnListAndUnreadCount)
{
    Pilot player(Start::Veteran);
    // Pushes one message and returns four numbers: arena reports, unread arena reports, rule
    // reports and unread rule reports. A message that touches the wrong list therefore shows at
    // once.
    const auto after = [&](MessageId id, const auto&... fields) {
        player.push(id, fields...);
        return std::array<std::size_t, 4>{controller().getPvpReports().size(), controller().getPvpUnReadNum(),
                                          controller().getRuleReports().size(), controller().getRuleUnReadNum()};
    };
    const std::vector two{report(0), report(0)};
    EXPECT_THAT(after(11502, u8{4}, false, two, u16{1}), ElementsAre(2, 1, 0, 0));
    // 11504 adds to the arena reports and leaves the unread count alone; the 11502 that follows
    // replaces the list, so 4 falls back to 2.
    EXPECT_THAT(after(11504, two), ElementsAre(4, 1, 0, 0));
    EXPECT_THAT(after(11502, u8{4}, false, two, u16{0}), ElementsAre(2, 0, 0, 0));
    EXPECT_THAT(after(11502, u8{5}, false, two, u16{3}), ElementsAre(2, 0, 2, 3));
    // For kind 5, false adds to the list, 2 + 2 = 4, and true in the next message starts it afresh
    // with 2.
    EXPECT_THAT(after(11502, u8{5}, false, two, u16{3}), ElementsAre(2, 0, 4, 3));
    EXPECT_THAT(after(11502, u8{5}, true, two, u16{3}), ElementsAre(2, 0, 2, 3));
    EXPECT_THAT(after(11531, u8{5}, u16{8}), ElementsAre(2, 0, 2, 8));
    // 11531 sets only the unread count, and kind 6 belongs to neither list, so nothing changes.
    EXPECT_THAT(after(11531, u8{6}, u16{9}), ElementsAre(2, 0, 2, 8));
}

TEST(Arena, AReportIsWordedByItsTypeAndAgeAndANameCannotBreakTheMarkup)
{
    Pilot player(Start::Veteran);
    const auto read = [](const Writer& bytes) { return QOR_MsgBuffer(bytes.bytes()).next<RefPtr<QOR_HistData>>(); };
    // The four types differ in their top two bits: 00, 01, 10 and 11. The lower bits, set in 0x3F
    // and 0xFF, do not change the ending.
    const std::pair<u8, const char*> endings[] = {{0x3F, "earned 30 badges."},
                                                  {0x40, "rank 7 and earned 30 badges."},
                                                  {0x80, "stay at rank 7."},
                                                  {0xFF, "hold rank 7."}};
    for (const auto& [type, ending] : endings)
        EXPECT_THAT(read(report(type))->sentence(), testing::EndsWith(ending));
    // The braces are taken out of the name, so it can neither close the colour span early nor open
    // another. Percent signs come through as plain text.
    EXPECT_THAT(read(report(0, "}%s%n{ff0000"))->sentence(), testing::StartsWith("{ffd76a|%s%nff0000} challenged"));

    const auto made = read(report(0));
    // The report's time is 1000. A clock behind it must still say Today, and the first day ends
    // after 86,400 seconds, so one second less is Today as well.
    EXPECT_EQ(made->ageText(0), "Today");
    EXPECT_EQ(made->ageText(1000 + 86'399), "Today");
    EXPECT_EQ(made->ageText(1000 + 86'400), "1d ago");
}

TEST(ArenaBoxes, ThePrizeIsTheThirdRewardAndLiesAtThePickedBox)
{
    Pilot player(Start::Veteran);
    std::vector<Writer> views;
    for (const u32 coins : {111, 222, 333})
        views.push_back(sandbox::Reward{.coin = coins}.asViews().front());
    // The third reward, 333, changes places with the one at the picked box. Picking box 1 turns
    // 111, 222, 333 into 333, 222, 111.
    const std::vector<std::string> leftToRight[] = {
        {"333", "222", "111"}, {"111", "333", "222"}, {"111", "222", "333"}};

    for (int box = 1; box <= 3; ++box) {
        player.scene().addChild(findFunction<QOR_FunctionPvp>()->makeWindow<QOR_PvpRewardChoose>(), 50);
        player.sandbox().replyNext(10812, 10813, u8{0}, views);
        player.tap("onBtnBoxClicked", {.tag = box});
        // Taps a different box right after the first: 2 after 1, 3 after 2 and 1 after 3. This
        // must neither move the prize nor send a second request, hence three requests in total at
        // the end.
        player.tap("onBtnBoxClicked", {.tag = box % 3 + 1});
        player.waitForText("Collect");
        std::vector<std::string> counts;
        for (const std::string& text : player.texts()) {
            // Collects the coin texts in the order they are found and keeps their last three
            // digits, so text in front of the number does not matter.
            if (text.ends_with("111") || text.ends_with("222") || text.ends_with("333"))
                counts.push_back(text.substr(text.size() - 3));
        }
        EXPECT_EQ(counts, leftToRight[box - 1]);
        player.tap("onBtnConfirm");
    }
    EXPECT_EQ(player.sandbox().requests(10812).size(), 3u);
}

TEST(ArenaBoxes, NeitherARefusalNorSilenceLocksThePlayerIn)
{
    Pilot player(Start::Veteran);
    // The first round lets the server answer a pick that no won fight has earned; the second holds
    // the answer back.
    for (const bool answered : {true, false}) {
        player.scene().addChild(findFunction<QOR_FunctionPvp>()->makeWindow<QOR_PvpRewardChoose>(), 50);
        if (!answered)
            player.sandbox().withholdNext(10813);
        player.tap("onBtnBoxClicked", {.tag = 1});
        player.wait(14);
        // After 14 seconds only the answered round can be confirmed. At 15.5 seconds the silent
        // one can be too, so the window gives up waiting somewhere between the two.
        EXPECT_EQ(player.canTap("onBtnConfirm"), answered);
        player.wait(1.5f);
        // No prize was granted in either round, so no reward icon may show, and confirming simply
        // closes the window.
        EXPECT_EQ(player.find<QOR_NodeIconUnit>(), nullptr);
        player.tap("onBtnConfirm");
        EXPECT_EQ(player.find<QOR_PvpRewardChoose>(), nullptr);
    }
}

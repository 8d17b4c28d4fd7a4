/*
 * Plays the daily and weekly tasks, the activity chests and the achievements. Play or a direct
 * adjustment changes the sandbox's player, the client's task controller takes in the change, and
 * the tests read both its records and the rows, banners and red points drawn from them. One test
 * goes around the sandbox and hands hand-written messages to the controller, and another sorts and
 * updates records on their own. After a change the tests settle before reading, since the client
 * learns of it by message.
 */
#include "Sandbox/features/commerce/Tasks.h"

#include "Game/battle/campaign/QOR_AbsolvedLayerMain.h"
#include "Game/commerce/task/QOR_AchievementNodeDone.h"
#include "Game/commerce/task/QOR_FunctionAchievement.h"
#include "Game/commerce/task/QOR_FunctionTask.h"
#include "Game/commerce/task/QOR_LayerWeekTaskRewardMore.h"
#include "Game/commerce/task/QOR_TaskLayerAchievementMain.h"
#include "Game/commerce/task/QOR_TaskLayerMain.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Sandbox/world/Rivals.h"
#include "Tests/Support/pilot/Pilot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using campaign::Difficulty;
using task::ListKind;
using task::Status;

/// What a new role starts with.
constexpr u32 kNewPlayersCoins = 5000;

// Needs a running Pilot, since the lookup goes to the client's function manager. It finds the
// controller anew at each call, so nothing is carried over from one Pilot to the next.
QOR_FunctionTask& tasks()
{
    return *findFunction<QOR_FunctionTask>();
}

Status statusOf(ListKind kind, u32 id)
{
    for (const auto& record : tasks().getTasks(kind)) {
        if (record->getTaskID() == id)
            return record->getStatus();
    }
    // An id that the list lacks gives the zero status, which the test of pushes uses to show that
    // a record was removed.
    return {};
}

TEST(Tasks, TheGoButtonsOpenTheirFeatureAndTheCampaignAtTheRightChapters)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Task);
    player.window<QOR_TaskLayerMain>();
    player.shot("tasks_daily");
    player.expectText("0/5");
    // The rows share one handler name, so the row's title picks which button is tapped.
    player.tap("onSkipClicked", {.row = "Into the fray"});
    EXPECT_EQ(player.window<QOR_AbsolvedLayerMain>().m_nDifficulty, Difficulty::Normal);

    // The campaign has taken the screen, so the tasks are opened anew before turning to the week
    // page.
    player.open(FunctionType::Task);
    player.tap("onWeekTaskClicked");
    player.shot("tasks_week");
    // Each reward reads apart from the next.
    player.expectText("Goldx50, Star Stonex1");
    player.tap("onSkipClicked", {.row = "Heroic deeds"});
    EXPECT_EQ(player.window<QOR_AbsolvedLayerMain>().m_nDifficulty, Difficulty::Hard);
}

TEST(Tasks, TheHardChaptersWaitForLevelForty)
{
    // One level below the 40 that the message names, so the check sits right at the limit.
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) { p.setLevel(39); }});
    player.open(FunctionType::Task);
    player.tap("onWeekTaskClicked");
    player.tap("onSkipClicked", {.row = "Heroic deeds"});
    player.expectText("The hard chapters open at level 40.");
    EXPECT_FALSE(player.find<QOR_AbsolvedLayerMain>());
}

TEST(Tasks, ChestsOpenAsThePointsGrowAndAreClaimedOnce)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Task);
    auto& window = player.window<QOR_TaskLayerMain>();
    EXPECT_FALSE(tasks().getCanReceiveActiveBox());

    // One that is still to be earned shows what it holds.
    player.tap("onBoxClicked", {.tag = 403});
    player.expectText("Collect more activity points");
    // The type of window tells the two cases apart: this one lists what a closed chest holds,
    // while a chest that pays out opens QOR_LayerIconRewardMore.
    player.window<QOR_LayerWeekTaskRewardMore>();
    player.shot("tasks_chest_contents");
    player.tap("onCommitClicked");

    // Three daily tasks finished bring sixty points, which open two chests.
    player.sandbox().adjust([](sandbox::Player& p) {
        // The three counts finish one daily task each. Their points arrive without any claim,
        // which is why the total can be read straight after settling.
        sandbox::count(p, sandbox::Deed::CampaignWin, 5);
        sandbox::count(p, sandbox::Deed::ArenaFight, 2);
        sandbox::count(p, sandbox::Deed::ExpeditionStage, 3);
    });
    player.settle();
    player.expectText("60");
    EXPECT_EQ(statusOf(ListKind::ActiveBox, 401), Status::Finished);
    EXPECT_TRUE(tasks().getCanReceiveActiveBox());
    EXPECT_TRUE(tasks().getShowRedPoint());

    // One that has been opened takes no taps.
    player.tap("onBoxClicked", {.tag = 402});
    player.window<QOR_LayerIconRewardMore>();
    player.shot("tasks_chest_opened");
    player.tap("onCommitClicked");
    EXPECT_EQ(statusOf(ListKind::ActiveBox, 402), Status::Taken);
    EXPECT_FALSE(player.canTap("onBoxClicked", {.tag = 402}));

    // Thirty more points open the third.
    player.sandbox().adjust([](sandbox::Player& p) {
        // Together these two bring thirty points, so the sixty become the ninety that chest 403 is
        // checked at.
        sandbox::finishDailyTask(p, 208);
        sandbox::finishDailyTask(p, 206);
    });
    player.settle();
    player.expectText("90");
    EXPECT_EQ(statusOf(ListKind::Daily, 208), Status::Finished);
    EXPECT_EQ(statusOf(ListKind::ActiveBox, 403), Status::Finished);
    player.shot("tasks_chest_ready");
    // The same address shows that the window took in every push in place. If it were rebuilt
    // instead, the reference taken at the start would dangle.
    EXPECT_EQ(&window, &player.window<QOR_TaskLayerMain>());
}

TEST(Tasks, AWeekRewardIsClaimedOnceAndARefusalSaysWhy)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Task);
    player.tap("onWeekTaskClicked");
    // This button only shows the contents, and works while the task is unfinished; claiming goes
    // through onSkipClicked.
    player.tap("onRewardClicked", {.row = "Heroic deeds"});
    player.window<QOR_LayerWeekTaskRewardMore>();
    player.expectText("Star Stone");
    player.tap("onCommitClicked");

    // Answers the next claim with code 4, a full bag. The task has to stay Finished, or the second
    // claim below could not be made.
    player.sandbox().replyNext(20105, 20107, u8{4});
    // The button that leads to the feature in an unfinished row claims the reward in a finished
    // one.
    player.tap("onSkipClicked", {.row = "Long march"});
    player.expectText("Your bag is full. Make room first.");
    EXPECT_EQ(statusOf(ListKind::Week, 502), Status::Finished);

    player.tap("onSkipClicked", {.row = "Long march"});
    // The refused claim was recorded too, so the last request is the one to read. After the
    // leading 2 comes the task id in four bytes, high byte first: 0x01f6 is 502.
    EXPECT_EQ(player.sandbox().requests(20105).back(), (sandbox::Bytes{2, 0, 0, 0x01, 0xf6}));
    player.window<QOR_LayerIconRewardMore>();
    player.expectText("Evolution Stone");
    player.tap("onCommitClicked");
    EXPECT_EQ(statusOf(ListKind::Week, 502), Status::Taken);
    EXPECT_FALSE(player.canTap("onSkipClicked", {.row = "Long march"}));
    // Long march was the one reward waiting on the week page, so claiming it clears the flag.
    EXPECT_FALSE(tasks().getCanReceiveWeekReward());
    player.shot("tasks_week_claimed");
}

TEST(Achievements, OneFinishedShowsItsBannerAndLightsTheRedPoint)
{
    Pilot player(Start::Veteran);
    player.sandbox().adjust([](sandbox::Player& p) { sandbox::finishAchievements(p, {304}); });
    player.settle();
    auto& banner = player.window<QOR_AchievementNodeDone>();
    player.expectText("Feat achieved!");
    player.expectText("Arena master");
    player.shot("feat_banner");
    // The banner leaves by itself within three seconds, with no tap.
    player.wait(3);
    EXPECT_FALSE(player.find<QOR_AchievementNodeDone>());
    (void)banner;
    // The banner's end does not settle the reward: both flags stay on until it is claimed.
    EXPECT_TRUE(tasks().hasRewardAchievement());
    EXPECT_TRUE(findFunction<QOR_FunctionAchievement>()->getShowRedPoint());
}

TEST(Achievements, ThreeFinishedAtOnceShowTheFirstThenTheThirdThenTheSecond)
{
    Pilot player(Start::Veteran);
    player.sandbox().adjust([](sandbox::Player& p) { sandbox::finishAchievements(p, {304, 306, 307}); });
    player.settle();
    // Each follows the end of the one before.
    std::vector<std::string> shown;
    // A banner stays up over many polls, so a name is noted only when it differs from the last one
    // noted. The wait ends once three names are in and the last banner is gone; after ten seconds
    // the comparison below shows how far it got.
    player.waitUntil(
        [&] {
            const auto* banner = player.find<QOR_AchievementNodeDone>();
            for (const char* name : {"Arena master", "Wayfarer", "Friendly"}) {
                if (banner && player.sees(name) && (shown.empty() || shown.back() != name))
                    shown.push_back(name);
            }
            return shown.size() == 3 && !banner;
        },
        10);
    // In ids this is 304, 307, 306. The first shows at once, and the two that queue behind it come
    // out last in, first out.
    EXPECT_EQ(shown, (std::vector<std::string>{"Arena master", "Friendly", "Wayfarer"}));
}

TEST(Achievements, TheFinishedPageShowsWaitingRewardsFirstAndClaimingPutsTheRedPointOut)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Achievement);
    player.window<QOR_TaskLayerAchievementMain>();
    player.expectText("Arena master");
    // The page of feats under way has no claim button; claims are made on the finished page.
    EXPECT_FALSE(player.canTap("onRewardClicked"));
    player.shot("feats_under_way");

    player.tap("onComplateClicked");
    player.shot("feats_finished");
    EXPECT_TRUE(findFunction<QOR_FunctionAchievement>()->getShowRedPoint());
    // Refuses the next claim with code 1. The row keeps its button, so the tap after it can claim
    // for real.
    player.sandbox().replyNext(20105, 20107, u8{1});
    player.tap("onRewardClicked", {.row = "Collector"});
    player.expectText("That feat is not finished yet.");

    player.tap("onRewardClicked", {.row = "Collector"});
    player.window<QOR_LayerIconRewardMore>();
    player.tap("onCommitClicked");
    EXPECT_FALSE(player.canTap("onRewardClicked"));
    EXPECT_FALSE(tasks().hasRewardAchievement());
    player.tap("onCloseClicked");
    // Read after the page is closed, while the controller's own flag has already dropped with the
    // claim.
    EXPECT_FALSE(findFunction<QOR_FunctionAchievement>()->getShowRedPoint());
}

// Unlike statusOf, gives the record itself, or null if the list lacks it. The controller owns the
// record and a message may replace it, so look it up again after any play instead of keeping the
// pointer.
const QOR_TaskData* recordOf(ListKind kind, u32 id)
{
    for (const auto& record : tasks().getTasks(kind)) {
        if (record->getTaskID() == id)
            return record.get();
    }
    return nullptr;
}

/// A task or achievement, and its count before and after a piece of play.
struct Counted {
    // The id is looked up in the list of this kind. If the count after play equals the record's
    // goal, the test expects the record to be finished.
    ListKind kind;
    u32 id;
    u32 before;
    u32 after;
};

// One row of the table below: the role to start from, the play itself, and the counts to check
// around it. The options come last with a default, so that rows without any can leave them out.
struct Play {
    const char* what;
    Start start;
    std::function<void(Pilot&)> play;
    std::vector<Counted> counts;
    PilotOptions options = {};
};

/// Shows the row of a record where the player would look for it: the week page, or the page of finished feats.
void showRowOf(Pilot& player, const QOR_TaskData& record)
{
    // Starts from the home screen, whatever the play left open.
    player.open(FunctionType::Home);
    if (record.getType() == ListKind::Achievement) {
        // The banner of a feat just finished passes first.
        player.waitUntil([&] { return !player.find<QOR_AchievementNodeDone>(); });
        player.open(FunctionType::Achievement);
        // The page opens on feats under way; a finished one is found behind the other tab.
        if (record.getStatus() != Status::InProgress)
            player.tap("onComplateClicked");
        // The task page and its scrolling below are not for feats.
        return;
    }
    player.open(FunctionType::Task);
    if (record.getType() == ListKind::Week)
        player.tap("onWeekTaskClicked");
    player.scrollTo(record.getTaskName());
}

TEST(Tasks, EachCountsWhatThePlayerDoesAndStartsFromWhatTheRoleHas)
{
    using sandbox::rivals;
    const Play plays[] = {
        {"a shop purchase",
         Start::Veteran,
         [](Pilot& player) {
             player.open(FunctionType::Shop);
             player.scrollTo("Only three in all");
             player.tap("onBuyOneClicked", {.row = "Royal Gift"});
             // Waits for the answer, so that the purchase is done before the counts are read.
             player.expectText("Success!");
         },
         {{ListKind::Daily, 204, 0, 1}}},
        {"energy given to all",
         Start::Veteran,
         [](Pilot& player) {
             player.open(FunctionType::Friend);
             player.tapText("Energy");
             // One tap counts once for each gift sent, so the two gifts here take the count from 1
             // to 3.
             player.tap("onOnekeyGivenClicked");
             player.expectText("Energy sent!");
         },
         {{ListKind::Daily, 205, 1, 3}}},
        {"a friend's request agreed to",
         Start::Veteran,
         [](Pilot& player) {
             player.open(FunctionType::Friend);
             player.tap("onMessageClicked");
             // The sender's name comes from the sandbox's own roster, so the row is found even if
             // the names there change.
             player.tap("onAgreeClicked", {.row = rivals()[30].side.name});
             player.tap("onFriendClicked");
             // The feat counts the friends the role has, not the requests agreed to, so it moves
             // with this total from 5 to 6.
             player.expectText("6/100");
         },
         {{ListKind::Achievement, 307, 5, 6}}},
        {"the family sign-in",
         Start::Veteran,
         [](Pilot& player) {
             player.open(FunctionType::Family);
             player.tap("onBuilderClicked", {.nth = 3});
             player.tap("onRegistClicked");
             player.window<QOR_LayerIconRewardMore>();
             player.tapText("OK");
             player.tap("onCloseClicked");
         },
         {{ListKind::Daily, 208, 0, 1}}},
        {"a coin battle",
         Start::Veteran,
         [](Pilot& player) {
             player.open(FunctionType::BattleCoin);
             player.tap("onHardFightClick");
             player.finishBattle();
             player.tap("onOkClicked");
         },
         {{ListKind::Daily, 206, 0, 1}}},
        {"a free summon",
         Start::Veteran,
         [](Pilot& player) {
             player.open(FunctionType::Toy);
             // A single draw counts for two records at once, the daily 203 and the weekly 503.
             player.tap("onItemCallClicked");
             // The button can be tapped only once the effect has given way to the result.
             player.waitUntil([&] { return player.canTap("onSureClicked"); });
             player.tap("onSureClicked");
         },
         {{ListKind::Daily, 203, 0, 1}, {ListKind::Week, 503, 4, 5}}},
        {"a million coins",
         Start::NewPlayer,
         [](Pilot& player) {
             // The role now owns 1,005,000 coins, its first 5,000 included, yet the count is
             // expected at 1,000,000: it stops at the goal.
             player.sandbox().adjust([](sandbox::Player& p) { p.gain(sandbox::Currency::Coin, 1'000'000); });
             player.settle();
         },
         {{ListKind::Achievement, 305, kNewPlayersCoins, 1'000'000}},
         // Where the feats open.
         {.adjust = [](sandbox::Player& p) { p.setLevel(11); }}},
        // A feat reached before the feats open waits for them, and its banner with it.
        {"the feats opening",
         Start::NewPlayer,
         [](Pilot& player) {
             // At level 10 the count already stands at 10, but the record is still in progress.
             // Level 11 changes its status and not its count, which is why before and after are
             // equal in this row.
             EXPECT_FALSE(player.find<QOR_AchievementNodeDone>());
             player.sandbox().adjust([](sandbox::Player& p) { p.setLevel(11); });
             player.settle();
             EXPECT_TRUE(player.find<QOR_AchievementNodeDone>());
             // The news of the opening comes with it.
             player.waitUntil([&] { return player.canTap("onEnterClicked"); });
             player.tapText("Take a look");
             player.window<QOR_TaskLayerAchievementMain>();
         },
         {{ListKind::Achievement, 301, 10, 10}},
         {.adjust = [](sandbox::Player& p) { p.setLevel(10); }}},
    };
    for (const Play& each : plays) {
        SCOPED_TRACE(each.what);
        // A new player for each row keeps the counts of one play out of the next.
        Pilot player(each.start, each.options);
        for (const Counted& counted : each.counts) {
            // Ends the test if the id is not listed, before the lines below dereference it.
            ASSERT_TRUE(recordOf(counted.kind, counted.id));
            EXPECT_EQ(recordOf(counted.kind, counted.id)->getTriggerNum(), counted.before) << counted.id;
            EXPECT_EQ(recordOf(counted.kind, counted.id)->getStatus(), Status::InProgress) << counted.id;
        }
        each.play(player);
        player.settle();
        for (const Counted& counted : each.counts) {
            const QOR_TaskData& record = *recordOf(counted.kind, counted.id);
            EXPECT_EQ(record.getTriggerNum(), counted.after) << counted.id;
            // The goal is read from the record, so the table holds counts only and the expected
            // status follows from them.
            const bool finished = counted.after == record.getTriggerAll();
            EXPECT_EQ(record.getStatus(), finished ? Status::Finished : Status::InProgress) << counted.id;
            showRowOf(player, record);
            player.expectText(fmt::format("{}/{}", counted.after, record.getTriggerAll()));
            player.shot(fmt::format("tasks_counted_{}", counted.id));
            // A finished daily task has nothing left to go to; its points came as it was finished.
            if (counted.kind == ListKind::Daily && finished) {
                EXPECT_FALSE(player.canTap("onSkipClicked", {.row = record.getTaskName()})) << counted.id;
            }
        }
    }
}

/// A record in the form of the task messages, without rewards.
void writeTask(QOR_MsgBuffer& buffer, u32 id, Status status)
{
    // The messages carry no field names, so order and widths must match what
    // QOR_TaskData::readMsgBuffer takes: id, name, a second text, status, three numbers, icon, and
    // last the number of rewards, here none.
    buffer.writeFields(id, std::string("Task"), std::string(""), status, u32{0}, u32{1}, u32{0},
                       std::string("task/coin.png"), u16{0});
}

TEST(Tasks, PushesAndRepliesKeepTheListsAsTheServerSays)
{
    Pilot player(Start::Veteran);
    // Messages are delivered straight to the controller from here on. The sandbox knows nothing of
    // them, so only the client's lists may be checked.
    QOR_FunctionTask& controller = tasks();

    // An unknown kind ends the reading at once.
    QOR_MsgBuffer unknown;
    unknown.writeFields(u8{9}, u16{1});
    writeTask(unknown, 201, Status::Taken);
    // Only the byte of the kind may be consumed. The record behind it says Taken, so task 201
    // would change if the reading went on.
    const std::size_t afterKind = unknown.remaining() - 1;
    controller.deliver(task::msg::Change, unknown);
    EXPECT_EQ(unknown.remaining(), afterKind);
    EXPECT_EQ(statusOf(ListKind::Daily, 201), Status::InProgress);

    // A daily task that is finished queues no banner; an achievement does, and one is dropped.
    QOR_MsgBuffer daily;
    daily.writeFields(u8(ListKind::Daily), u16{1});
    writeTask(daily, 203, Status::Finished);
    // A change has two parts after its kind: the records to add or update, then those to drop. The
    // second count has to be written even when it is zero.
    daily.writeFields(u16{0});
    controller.deliver(task::msg::Change, daily);
    player.settle();
    EXPECT_FALSE(player.find<QOR_AchievementNodeDone>());
    EXPECT_EQ(statusOf(ListKind::Daily, 203), Status::Finished);

    QOR_MsgBuffer feats;
    feats.writeFields(u8(ListKind::Achievement), u16{1});
    writeTask(feats, 304, Status::Finished);
    feats.writeFields(u16{1});
    // A dropped record is sent in full, like a changed one; the status it carries does not keep it
    // in the list.
    writeTask(feats, 307, Status::InProgress);
    controller.deliver(task::msg::Change, feats);
    player.settle();
    EXPECT_TRUE(player.find<QOR_AchievementNodeDone>());
    EXPECT_EQ(statusOf(ListKind::Achievement, 304), Status::Finished);
    EXPECT_EQ(statusOf(ListKind::Achievement, 307), Status{}) << "removed";

    // A reward for a task that the list lacks changes nothing; one for a chest keeps the chests' order.
    QOR_MsgBuffer stranger;
    stranger.writeFields(u8(ListKind::Week), u32{999}, Status::Taken, u16{0});
    controller.deliver(task::msg::OperateReply, stranger);
    QOR_MsgBuffer chest;
    chest.writeFields(u8(ListKind::ActiveBox), u32{402}, Status::Taken, u16{0});
    controller.deliver(task::msg::OperateReply, chest);
    std::vector<u32> chests;
    for (const auto& record : controller.getActiveTasks())
        chests.push_back(record->getTaskID());
    // The other lists are ordered by status, which would let a chest move once it is taken. The
    // chests stay in order of id.
    EXPECT_EQ(chests, (std::vector<u32>{401, 402, 403, 404}));
    EXPECT_EQ(statusOf(ListKind::ActiveBox, 402), Status::Taken);

    // The full list replaces everything, also with nothing.
    QOR_MsgBuffer empty;
    // Zeros throughout leave all five lists empty and the activity points at zero, whatever the
    // earlier messages put there.
    empty.writeFields(u16{0}, u16{0}, u16{0}, u16{0}, u16{0}, u16{0});
    controller.deliver(task::msg::InfoReply, empty);
    for (const ListKind kind :
         {ListKind::Further, ListKind::Daily, ListKind::Achievement, ListKind::ActiveBox, ListKind::Week})
        EXPECT_TRUE(controller.getTasks(kind).empty());
    EXPECT_EQ(controller.getActivePoint(), 0);
}

/// Orders of records as the server may send them: the lists keep one order whatever comes in.
TEST(Tasks, ListsAreOrderedByStatusThenIdAndAChangeKeepsTheIcon)
{
    Pilot player(Start::Veteran);
    TaskList list;
    // Ids and statuses are mixed so that neither the order of arrival nor the id alone gives the
    // expected result.
    for (const auto& [id, status] : {std::pair{5u, 2}, {3u, 4}, {9u, 3}, {1u, 2}, {7u, 3}}) {
        QOR_MsgBuffer buffer;
        buffer.writeFields(id, std::string("t"), std::string(""), u8(status), u32{0}, u32{1}, u32{0},
                           std::string("task/coin.png"), u16{0});
        list.push_back(make<QOR_TaskData>());
        list.back()->readMsgBuffer(buffer);
    }
    QOR_FunctionTask::sort(list);
    std::vector<u32> ids;
    for (const auto& record : list)
        ids.push_back(record->getTaskID());
    // Higher status comes first, and within one status the higher id: 3 has status 4, then 9 and 7
    // have 3, then 5 and 1 have 2.
    EXPECT_EQ(ids, (std::vector<u32>{3, 9, 7, 5, 1}));

    QOR_MsgBuffer changed;
    changed.writeFields(u32{9}, std::string("t2"), std::string("d"), u8{4}, u32{1}, u32{1}, u32{103},
                        std::string("task/arena.png"), u16{1}, u8{8}, u32{15});
    // The change is read into a record of its own and assigned over list[1], which is task 9 after
    // the sort. The assignment takes the new name, rewards and function but keeps the icon already
    // in the list, so task/arena.png is ignored.
    const auto update = make<QOR_TaskData>();
    update->readMsgBuffer(changed);
    *list[1] = *update;
    EXPECT_EQ(list[1]->getTaskIcon(), "task/coin.png");
    EXPECT_EQ(list[1]->getTaskName(), "t2");
    // The one reward in the message, of kind 8 with the amount 15, is read as reward points.
    EXPECT_EQ(list[1]->getRewardPoint(), 15u);
    // The 103 in the message is this function's number.
    EXPECT_EQ(list[1]->getFunctionType(), FunctionType::Absolved);
}

} // namespace

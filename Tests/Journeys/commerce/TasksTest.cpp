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
#include "Tests/Support/pilot/Pilot.h"

#include <gtest/gtest.h>

namespace {

using campaign::Difficulty;
using task::ListKind;
using task::Status;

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
    return {};
}

TEST(Tasks, TheGoButtonsOpenTheirFeatureAndTheCampaignAtTheRightChapters)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Task);
    player.window<QOR_TaskLayerMain>();
    player.shot("tasks_daily");
    player.expectText("3/5");
    player.tap("onSkipClicked", {.row = "Into the fray"});
    EXPECT_EQ(player.window<QOR_AbsolvedLayerMain>().m_nDifficulty, Difficulty::Normal);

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
    EXPECT_TRUE(tasks().getCanReceiveActiveBox());
    EXPECT_TRUE(tasks().getShowRedPoint());

    // One that is still to be earned shows what it holds; one that has been opened takes no taps.
    EXPECT_FALSE(player.canTap("onBoxClicked", {.tag = 401}));
    player.tap("onBoxClicked", {.tag = 403});
    player.expectText("Collect more activity points");
    player.window<QOR_LayerWeekTaskRewardMore>();
    player.shot("tasks_chest_contents");
    player.tap("onCommitClicked");

    player.tap("onBoxClicked", {.tag = 402});
    player.window<QOR_LayerIconRewardMore>();
    player.shot("tasks_chest_opened");
    player.tap("onCommitClicked");
    EXPECT_EQ(statusOf(ListKind::ActiveBox, 402), Status::Taken);
    EXPECT_FALSE(player.canTap("onBoxClicked", {.tag = 402}));
    EXPECT_FALSE(tasks().getCanReceiveActiveBox());

    // Ten more points open the third.
    player.sandbox().adjust([](sandbox::Player& p) { sandbox::finishDailyTask(p, 201); });
    player.settle();
    player.expectText("90");
    EXPECT_EQ(statusOf(ListKind::Daily, 201), Status::Finished);
    EXPECT_EQ(statusOf(ListKind::ActiveBox, 403), Status::Finished);
    EXPECT_TRUE(tasks().getCanReceiveActiveBox());
    player.shot("tasks_chest_ready");
    EXPECT_EQ(&window, &player.window<QOR_TaskLayerMain>());
}

TEST(Tasks, AWeekRewardIsClaimedOnceAndARefusalSaysWhy)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Task);
    player.tap("onWeekTaskClicked");
    player.tap("onRewardClicked", {.row = "Heroic deeds"});
    player.window<QOR_LayerWeekTaskRewardMore>();
    player.expectText("Star Stone");
    player.tap("onCommitClicked");

    player.sandbox().replyNext(20105, 20107, u8{4});
    player.tap("onSkipClicked", {.row = "Long march"});
    player.expectText("Your bag is full. Make room first.");
    EXPECT_EQ(statusOf(ListKind::Week, 502), Status::Finished);

    player.tap("onSkipClicked", {.row = "Long march"});
    EXPECT_EQ(player.sandbox().requests(20105).back(), (sandbox::Bytes{2, 0, 0, 0x01, 0xf6}));
    player.window<QOR_LayerIconRewardMore>();
    player.expectText("Evolution Stone");
    player.tap("onCommitClicked");
    EXPECT_EQ(statusOf(ListKind::Week, 502), Status::Taken);
    EXPECT_FALSE(player.canTap("onSkipClicked", {.row = "Long march"}));
    EXPECT_FALSE(tasks().getCanReceiveWeekReward());
    player.shot("tasks_week_claimed");
}

TEST(Achievements, OneFinishedShowsItsBannerAndLightsTheRedPoint)
{
    Pilot player(Start::Veteran);
    player.sandbox().adjust([](sandbox::Player& p) { sandbox::finishAchievements(p, {303}); });
    player.settle();
    auto& banner = player.window<QOR_AchievementNodeDone>();
    player.expectText("Feat achieved!");
    player.expectText("Conqueror");
    player.shot("feat_banner");
    player.wait(3);
    EXPECT_FALSE(player.find<QOR_AchievementNodeDone>());
    (void)banner;
    EXPECT_TRUE(tasks().hasRewardAchievement());
    EXPECT_TRUE(findFunction<QOR_FunctionAchievement>()->getShowRedPoint());
}

TEST(Achievements, ThreeFinishedAtOnceShowTheFirstThenTheThirdThenTheSecond)
{
    Pilot player(Start::Veteran);
    player.sandbox().adjust([](sandbox::Player& p) { sandbox::finishAchievements(p, {303, 304, 305}); });
    player.settle();
    // Each follows the end of the one before.
    std::vector<std::string> shown;
    player.waitUntil(
        [&] {
            const auto* banner = player.find<QOR_AchievementNodeDone>();
            for (const char* name : {"Conqueror", "Arena master", "Rich beyond words"}) {
                if (banner && player.sees(name) && (shown.empty() || shown.back() != name))
                    shown.push_back(name);
            }
            return shown.size() == 3 && !banner;
        },
        10);
    EXPECT_EQ(shown, (std::vector<std::string>{"Conqueror", "Rich beyond words", "Arena master"}));
}

TEST(Achievements, TheFinishedPageShowsWaitingRewardsFirstAndClaimingPutsTheRedPointOut)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Achievement);
    player.window<QOR_TaskLayerAchievementMain>();
    player.expectText("Conqueror");
    EXPECT_FALSE(player.canTap("onRewardClicked"));
    player.shot("feats_under_way");

    player.tap("onComplateClicked");
    player.shot("feats_finished");
    EXPECT_TRUE(findFunction<QOR_FunctionAchievement>()->getShowRedPoint());
    player.sandbox().replyNext(20105, 20107, u8{1});
    player.tap("onRewardClicked", {.row = "Collector"});
    player.expectText("That feat is not finished yet.");

    player.tap("onRewardClicked", {.row = "Collector"});
    player.window<QOR_LayerIconRewardMore>();
    player.tap("onCommitClicked");
    EXPECT_FALSE(player.canTap("onRewardClicked"));
    EXPECT_FALSE(tasks().hasRewardAchievement());
    player.tap("onCloseClicked");
    EXPECT_FALSE(findFunction<QOR_FunctionAchievement>()->getShowRedPoint());
}

/// A record in the form of the task messages, without rewards.
void writeTask(QOR_MsgBuffer& buffer, u32 id, Status status)
{
    buffer.writeFields(id, std::string("Task"), std::string(""), status, u32{0}, u32{1}, u32{0},
                       std::string("task/coin.png"), u16{0});
}

TEST(Tasks, PushesAndRepliesKeepTheListsAsTheServerSays)
{
    Pilot player(Start::Veteran);
    QOR_FunctionTask& controller = tasks();

    // An unknown kind ends the reading at once.
    QOR_MsgBuffer unknown;
    unknown.writeFields(u8{9}, u16{1});
    writeTask(unknown, 201, Status::Taken);
    const std::size_t afterKind = unknown.remaining() - 1;
    controller.deliver(task::msg::Change, unknown);
    EXPECT_EQ(unknown.remaining(), afterKind);
    EXPECT_EQ(statusOf(ListKind::Daily, 201), Status::InProgress);

    // A daily task that is finished queues no banner; an achievement does, and one is dropped.
    QOR_MsgBuffer daily;
    daily.writeFields(u8(ListKind::Daily), u16{1});
    writeTask(daily, 203, Status::Finished);
    daily.writeFields(u16{0});
    controller.deliver(task::msg::Change, daily);
    player.settle();
    EXPECT_FALSE(player.find<QOR_AchievementNodeDone>());
    EXPECT_EQ(statusOf(ListKind::Daily, 203), Status::Finished);

    QOR_MsgBuffer feats;
    feats.writeFields(u8(ListKind::Achievement), u16{1});
    writeTask(feats, 304, Status::Finished);
    feats.writeFields(u16{1});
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
    EXPECT_EQ(chests, (std::vector<u32>{401, 402, 403, 404}));
    EXPECT_EQ(statusOf(ListKind::ActiveBox, 402), Status::Taken);

    // The full list replaces everything, also with nothing.
    QOR_MsgBuffer empty;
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
    EXPECT_EQ(ids, (std::vector<u32>{3, 9, 7, 5, 1}));

    QOR_MsgBuffer changed;
    changed.writeFields(u32{9}, std::string("t2"), std::string("d"), u8{4}, u32{1}, u32{1}, u32{103},
                        std::string("task/arena.png"), u16{1}, u8{8}, u32{15});
    const auto update = make<QOR_TaskData>();
    update->readMsgBuffer(changed);
    *list[1] = *update;
    EXPECT_EQ(list[1]->getTaskIcon(), "task/coin.png");
    EXPECT_EQ(list[1]->getTaskName(), "t2");
    EXPECT_EQ(list[1]->getRewardPoint(), 15u);
    EXPECT_EQ(list[1]->getFunctionType(), FunctionType::Absolved);
}

} // namespace

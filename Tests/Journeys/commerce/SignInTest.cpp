/*
 * Plays the sign-in calendar through a Pilot, against a sandbox whose player state or replies are
 * set beforehand. Closing the notice leads to a preview of tomorrow's reward on days that have
 * one, then to the calendar, where signing in sends request 11005. The checks compare what the
 * window shows and lets the player tap with what the sandbox holds. The last test plays nothing
 * and holds the preview table against the calendar's rewards.
 */
#include "Sandbox/features/commerce/SignIn.h"

#include "Game/commerce/sign/QOR_FunctionSign.h"
#include "Game/commerce/sign/QOR_SignLayerMain.h"
#include "Game/commerce/sign/QOR_SignLayerTomorrow.h"
#include "Game/commerce/sign/QOR_SignTomorrowData.h"
#include "Game/commerce/sign/QOR_SignTomorrowReward.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/items/data/QOR_ItemTemplate.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/social/notice/QOR_NoticeMain.h"
#include "Tests/Support/pilot/Pilot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <regex>

namespace {

using sign::SignState;

/// The notice is left open, and today's sign-in with it.
PilotOptions signInOpen(sandbox::u8 day, std::function<void(Pilot&)> prepare = {})
{
    return {.adjust =
                [day](sandbox::Player& p) {
                    auto& signIn = p.state<sandbox::SignIn>();
                    signIn.signedToday = false;
                    signIn.day = day;
                },
            .prepare = std::move(prepare),
            .keepNotice = true};
}

bool signedToday(Pilot& player)
{
    // Reads the sandbox's own record, not the client's m_uIsGet, so a test can tell a sign-in that
    // was accepted from one that only looks so on screen.
    return player.sandbox().inspect([](sandbox::Player& p) { return p.state<sandbox::SignIn>().signedToday; });
}

void reopenNotice(Pilot& player)
{
    // Goes on to the tap that follows the notice, because that tap is what offers the sign-in.
    // Stopping at the open notice would prove nothing about a second offer.
    player.tap("onMoreClicked");
    player.tap("onNoticeClicked");
    player.window<QOR_NoticeMain>();
    player.tap("onNextClicked");
}

TEST(SignIn, ClosingTheNoticeOffersItWithTheNextDaysPreviewAndTheRewardClosesIt)
{
    Pilot player(Start::Veteran, signInOpen(3));
    player.tap("onNextClicked");
    player.window<QOR_SignLayerTomorrow>();
    player.expectText("Sign in today, and this is yours tomorrow!");
    player.shot("sign_in_preview");
    player.tap("onKnownClicked");
    EXPECT_FALSE(player.find<QOR_SignLayerTomorrow>());

    player.window<QOR_SignLayerMain>();
    for (const char* day : {"Today", "Tomorrow", "Day 3"})
        player.expectText(day);
    // While the sign-in is still to be made, the calendar has no close button to tap; the reward
    // or a refusal is what lets the player out.
    EXPECT_FALSE(player.canTap("onCloseClicked"));
    player.shot("sign_in_month");
    player.scrollTo("Day 30");
    player.shot("sign_in_month_end");

    player.tap("onSignClicked");
    // Comparing the whole list also shows that exactly one request went out, with the single byte
    // 2 as its body.
    EXPECT_EQ(player.sandbox().requests(11005), (std::vector<sandbox::Bytes>{{2}}));
    player.window<QOR_LayerIconRewardMore>();
    player.expectText("Tide Trident");
    player.shot("sign_in_reward");
    player.tap("onCommitClicked");
    // No tap on a close button comes before this: confirming the reward takes the calendar away
    // with it.
    EXPECT_FALSE(player.find<QOR_SignLayerMain>());
    EXPECT_TRUE(signedToday(player));
    EXPECT_EQ(QOR_SignLayerMain::m_uIsGet, SignState::Taken);
}

TEST(SignIn, ARefusalLeavesAWayOutAndTheNoticeOffersItOnlyOnce)
{
    Pilot player(Start::Veteran, signInOpen(6));
    player.tap("onNextClicked");
    player.window<QOR_SignLayerMain>();
    EXPECT_FALSE(player.find<QOR_SignLayerTomorrow>()) << "day 6 has no preview";

    // Must be staged before the tap. The scripted 2 answers the next 11005 as a refusal, and the
    // sandbox's record stays unsigned, as the end of the test confirms.
    player.sandbox().replyNext(11005, 11006, u8{2});
    player.tap("onSignClicked");
    EXPECT_FALSE(player.canTap("onSignClicked"));
    player.shot("sign_in_refused");
    player.tap("onCloseClicked");
    EXPECT_FALSE(player.find<QOR_SignLayerMain>());

    reopenNotice(player);
    // Lets everything come to rest first; a window still on its way would slip past the check that
    // none opens.
    player.settle();
    EXPECT_FALSE(player.find<QOR_SignLayerMain>());
    EXPECT_FALSE(signedToday(player));
}

TEST(SignIn, ADayWithoutARewardLeavesAWayOut)
{
    // The scripted zero leaves the day without rewards. Signing in still counts, but no reward
    // window opens to close the calendar, so the close button has to appear instead.
    Pilot player(Start::Veteran, signInOpen(2, [](Pilot& pilot) { pilot.sandbox().replyNext(10139, 10140, u16{0}); }));
    player.tap("onNextClicked");
    player.tap("onKnownClicked");
    player.tap("onSignClicked");
    EXPECT_FALSE(player.find<QOR_LayerIconRewardMore>());
    EXPECT_TRUE(signedToday(player));
    player.shot("sign_in_without_rewards");
    player.tap("onCloseClicked");
    EXPECT_FALSE(player.find<QOR_SignLayerMain>());
}

TEST(SignIn, TheEntranceShowsASignedDayAndANewRolesCountDown)
{
    // A role made ten hours ago, at 10:00 local time: fourteen hours until its second day.
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) {
                     p.role.createTime = p.world().now() - 10 * 3600;
                     p.state<sandbox::SignIn>().day = 2;
                 }});
    // At the start 14:00:00 are left and a second later 13:59:59, so both hours are accepted while
    // the clock runs.
    const std::regex countDown("1[34]:[0-5][0-9]:[0-5][0-9]");
    const auto showsCountDown = [&] {
        const auto shown = player.texts();
        // The whole text must match, so a sentence that merely contains a time does not pass for
        // the entrance's countdown.
        return std::ranges::any_of(shown, [&](const std::string& text) { return std::regex_match(text, countDown); });
    };
    EXPECT_TRUE(showsCountDown());
    player.shot("sign_in_entrance");

    player.open(FunctionType::Sign);
    player.window<QOR_SignLayerTomorrow>();
    // Cut after the first digit of the hour, which 13 and 14 share.
    player.expectText("Yours in 1");
    player.shot("sign_in_preview_countdown");
    // The first close leaves the preview for the calendar beneath it; the second one, further
    // down, closes the calendar.
    player.tap("onCloseClicked");
    EXPECT_EQ(QOR_SignLayerMain::m_uIsGet, SignState::Taken);
    EXPECT_FALSE(player.canTap("onSignClicked"));
    player.shot("sign_in_signed");
    player.tap("onCloseClicked");
    EXPECT_FALSE(player.find<QOR_SignLayerMain>());
}

TEST(SignIn, WithoutADailySignInNothingIsOfferedOrPreviewedAndTheRewardsRepeat)
{
    Pilot player(Start::Veteran, signInOpen(1, [](Pilot& pilot) {
                     // Replaces the answer to 11001 with one after which the client's state is
                     // None: nothing is offered after the notice, and the calendar opens for
                     // reading only.
                     pilot.sandbox().replyNext(11001, 11002, u16{1}, u8{1}, u8{0}, u8{0}, u16{0});
                 }));
    player.tap("onNextClicked");
    player.settle();
    EXPECT_FALSE(player.find<QOR_SignLayerMain>());

    player.open(FunctionType::Sign);
    player.window<QOR_SignLayerMain>();
    EXPECT_FALSE(player.find<QOR_SignLayerTomorrow>());
    EXPECT_FALSE(player.canTap("onSignClicked"));
    EXPECT_EQ(QOR_SignLayerMain::m_uIsGet, SignState::None);

    const auto& sign = *findFunction<QOR_FunctionSign>();
    ASSERT_EQ(sign.getLoginRewards().size(), 30u);
    // The thirty rewards start over: day 31 gives the record of day 1, and day 38 that of day 8.
    // Day 0 lies before the first and gives null.
    EXPECT_EQ(sign.getLoginReward(31), sign.getLoginReward(1));
    EXPECT_EQ(sign.getLoginReward(38), sign.getLoginReward(8));
    EXPECT_EQ(sign.getLoginReward(0), nullptr);
}

// The preview of day d features what the calendar gives on day d + 1: that one partner or weapon, of its stars.
TEST(SignIn, EachPreviewFeaturesWhatTheCalendarGivesTheNextDay)
{
    Pilot player(Start::Veteran);
    const auto& sign = *findFunction<QOR_FunctionSign>();
    const auto& previews = instance<QOR_SignTomorrowData>();
    ASSERT_GT(previews.getDayLimit(), 0);
    for (int day = 1; day <= previews.getDayLimit(); ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        const QOR_SignTomorrowReward* preview = previews.getRewardBySignDay(day);
        const QOR_MailReward* tomorrow = sign.getLoginReward(day + 1);
        // Both are dereferenced below, so a day without either one ends the test here.
        ASSERT_TRUE(preview && tomorrow);
        const RewardList rewards = tomorrow->getAllReward();
        ASSERT_EQ(rewards.size(), 1u);
        // The value is a template id, and the preview's kind decides which table it belongs to:
        // partners in one branch, items in the other. The preview's level is compared with the
        // star count found there.
        const u32 id = rewards.front()->getValue();
        if (preview->getType() == int(QOR_SignTomorrowReward::Kind::Partner)) {
            ASSERT_EQ(tomorrow->getPartnerList().size(), 1u);
            EXPECT_EQ(findPartnerTemplate(id)->getStar(), preview->getLevel());
        } else {
            ASSERT_EQ(tomorrow->getItemList().size(), 1u);
            EXPECT_EQ(findItemTemplate(id)->getItemStar(), preview->getLevel());
        }
    }
}

} // namespace

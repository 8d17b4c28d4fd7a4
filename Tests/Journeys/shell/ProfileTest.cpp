#include "Engine/gfx/ProgressBar.h"
#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/dialogs/QOR_ShowLoadingWindow.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/shell/header/LevelProgress.h"
#include "Game/shell/login/QOR_LayerLogin.h"
#include "Game/shell/settings/QOR_LayerChangeName.h"
#include "Game/shell/settings/SettingsIds.h"
#include "Sandbox/world/Collection.h"
#include "Tests/Support/pilot/Pilot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

namespace msg = settings::msg;

void rename(Pilot& player, std::string_view name)
{
    player.fill(0, name);
    player.tap("onConfirmClicked");
}

void redeem(Pilot& player, std::string_view code)
{
    player.fill(0, code);
    player.tap("onCodeRewardClick");
}

} // namespace

TEST(RoleHeader, FollowsThePushes)
{
    Pilot player(Start::NewPlayer);
    player.shot("home_new_player");
    player.adjust([](sandbox::Player& role) {
        role.gain(sandbox::Currency::Coin, 4321);
        role.recharge(700);
        role.gain(sandbox::Currency::Gold, 77);
        role.restore(sandbox::Stamina::Energy, 13);
        role.gainExperience(3);
    });

    const sandbox::Role role = player.sandbox().role();
    player.expectText(std::to_string(role.coin));
    player.expectText(std::to_string(role.gold + role.goldBonus));
    player.expectText(fmt::format("{}/{}", role.energy.value, role.energy.maximum));
    player.expectText(std::to_string(findFunction<QOR_FunctionFormation>()->getFightPower()));
    EXPECT_FLOAT_EQ(player.window<engine::ProgressBar>().percent(), 300.0f / float(LevelProgress::current().needed));
}

TEST(RoleHeader, TheExperienceBarCopesWithALevelThatNeedsNothing)
{
    EXPECT_EQ((LevelProgress{0, 0}.percent()), 0);
    EXPECT_EQ((LevelProgress{5, 0}.percent()), 100);
    EXPECT_EQ((LevelProgress{90, 40}.percent()), 100);
}

TEST(RoleInformation, ARenameIsCheckedSentAndShownEverywhere)
{
    Pilot player(Start::Veteran);
    player.tap("onHeadClikced");
    player.shot("role_information_960");
    player.tap("onChangeNameClikced");
    player.shot("rename_960");

    for (const auto& [name, reason] : {std::pair("", "enter a name"), {"Two words", "only Latin letters"}}) {
        rename(player, name);
        player.expectText(reason);
        player.tap("onConfirmClicked2");
    }
    EXPECT_TRUE(player.sandbox().requests(msg::Rename).empty());
    rename(player, "Wanderer");
    player.expectText("That name is taken");

    player.sandbox().replyNext(msg::Rename, msg::RenameReply);
    rename(player, "Cut");
    EXPECT_EQ(instance<QOR_RoleData>().getRoleName(), "Wanderer");
    EXPECT_EQ(player.find<QOR_ShowLoadingWindow>(), nullptr);

    rename(player, "Star\u2006ling");
    EXPECT_EQ(player.find<QOR_LayerChangeName>(), nullptr);
    player.wait(1.1f);
    EXPECT_EQ(std::ranges::count(player.texts(), "Starling"), 2);
    player.tap("onChangeNameClikced");
    player.expectText("100 gold");
}

TEST(RoleInformation, TheFaceNeedsALevelOrVipAndChangesOnlyWhenTheServerAgrees)
{
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& role) {
                     role.setLevel(39);
                     role.setVipLevel(0);
                 }});
    player.tap("onHeadClikced");
    player.tap("onChangeHeadClicked");
    player.expectText("level 40 or VIP 1");
    player.sandbox().adjust([](sandbox::Player& role) { role.setVipLevel(1); });
    player.wait(3);
    player.tap("onChangeHeadClicked");

    const auto faces = player.sandbox().inspect(
        [](sandbox::Player& p) { return p.state<sandbox::Collection>().list(sandbox::Collection::Kind::Partner); });
    ASSERT_GT(faces.size(), 5u);
    player.tap("onIconClicked", {.nth = 5});
    EXPECT_EQ(instance<QOR_RoleData>().getHead(), faces[5]);
    player.shot("change_face_960");
    player.sandbox().replyNext(msg::ChangeHead, msg::ChangeHeadReply, u8{2}, u32{7});
    player.tap("onIconClicked");
    player.expectText("not collected");
    EXPECT_EQ(instance<QOR_RoleData>().getHead(), faces[5]);
}

TEST(RoleInformation, AGiftCodeGivesAllItsListsOnce)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    player.tap("onHeadClikced");
    player.shot("role_information_1136");
    player.tap("onCodeRewardClick");
    player.expectText("enter a gift code");
    player.wait(3);

    redeem(player, "WELCOME");
    player.expectText("Coins");
    player.expectText("Rename Card");
    player.shot("gift_code");
    player.tap("onCommitClicked");
    redeem(player, "WELCOME");
    player.expectText("redeemed already");
    player.sandbox().replyNext(msg::GiftCode, msg::GiftCodeReply);
    redeem(player, "CUT");
    player.expectText("could not be redeemed");

    player.wait(3);
    player.tap("onChangeHeadClicked");
    player.shot("change_face_1136");
    player.tap("onCloseClick");
    player.tap("onChangeNameClikced");
    player.shot("rename_1136");
    EXPECT_EQ(std::ranges::count(player.texts(), "1"), 1) << "the rename card is counted";
}

TEST(RoleInformation, TheSwitchesAreStoredAndOutlastALogout)
{
    Pilot player(Start::Veteran);
    player.tap("onHeadClikced");
    player.tap("onMusicOffClick");
    player.tap("onSoundOffClick");
    player.tap("onSoundOnClick");
    const QOR_SystemAudio restarted;
    EXPECT_FALSE(restarted.isMusicOn());
    EXPECT_TRUE(restarted.isSoundOn());

    player.tapText("Log out");
    player.window<QOR_LayerLogin>();
    player.logIn();
    player.tap("onHeadClikced");
    player.tap("onMusicOnClick");
    EXPECT_TRUE(instance<QOR_SystemAudio>().isMusicOn());
}

TEST(RoleInformation, OneChannelAddsItsAccountCentreAndTheListScrolls)
{
    Pilot player(Start::Launch, {.accounts = sandbox::PlayerKind::Veteran,
                                 .settings = [](auto& settings) { settings.channel = "Jingling"; }});
    player.tap("onLoginClicked");
    player.wait(1.5f);
    player.logIn();
    player.tap("onHeadClikced");
    player.shot("role_information_channel");
    player.tap("onBtn1Click", {.row = "Manage your store's account."});
    player.scrollTo("Chat history");
    player.tap("onBtn1Click", {.row = "Chat history"});
    player.expectText("cleared");
}

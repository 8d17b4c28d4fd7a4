#include "Engine/services/Files.h"
#include "Engine/ui/EditBox.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/net/NetIds.h"
#include "Game/core/net/QOR_ClientSocket.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/shell/login/QOR_LayerLogin.h"
#include "Game/shell/login/QOR_RoleLayerCreate.h"
#include "Game/shell/login/QOR_ServerList.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using namespace std::string_literals;
using sandbox::PlayerKind;
namespace msg = account::msg;

QOR_UserManager& userManager()
{
    return *QOR_UserManager::getInstance();
}

TEST(Login, ANewPlayerComesInAsAGuestAndCreatesARole)
{
    Pilot player(Start::Launch);
    player.expectText("Guest");
    player.expectText("Starfall");
    player.shot("login");
    player.tap("onLoginClicked");

    player.window<QOR_RoleLayerCreate>();
    const std::string offered = player.window<engine::EditBox>().text();
    player.tap("onRandomNameClicked");
    EXPECT_NE(player.window<engine::EditBox>().text(), offered);
    player.tap("onRoleClicked", {.tag = 2});
    player.shot("role_create");

    for (const auto& [name, refusal] :
         {std::pair{"", "Please enter a name"}, {"Two words", "only letters"}, {"BigIdiot", "banned word"}}) {
        player.fill(0, name);
        player.tap("onOkClicked");
        player.expectText(refusal);
        player.tapText("OK");
    }
    EXPECT_THAT(player.sandbox().requests(10003), testing::IsEmpty());
    player.fill(0, "Wanderer");
    player.tap("onOkClicked");
    player.expectText("That name is taken");

    player.fill(0, "Robin7");
    player.sandbox().withholdNext(10303);
    player.tap("onOkClicked");
    player.shot("role_loading");
    player.sandbox().sendWithheld();
    player.window<QOR_SceneMain>();
    const sandbox::Role role = player.sandbox().role();
    EXPECT_EQ(role.name, "Robin7");
    EXPECT_EQ(role.firstPartner,
              QOR_XmlFile::create("config/firstcard.xml").select("petlist|pet")[1].get<u32>("typeid"));
    EXPECT_FALSE(userManager().getHasCreatedRole());
}

TEST(Login, AReturningPlayerFindsTheAccountAndTheLastServer)
{
    Pilot player(Start::Launch, {.screen = {640, 1136}, .accounts = PlayerKind::Veteran, .prepare = [](Pilot& pilot) {
                                     pilot.sandbox().addAccount("robin", "Abc123");
                                     AccountFile{{"robin", "Abc123"}, 6, 2}.save();
                                 }});
    player.expectText("robin");
    player.expectText("Frostfen");
    player.shot("login_tall");
    player.logIn();

    const auto stored = AccountFile::load().value();
    EXPECT_EQ(stored.lastServer, 6);
    EXPECT_EQ(stored.previousServer, 2);
}

TEST(Login, LoggingOutAndInAgainWorksInOneProcess)
{
    Pilot player(Start::Veteran);
    userManager().doLogout();
    player.settle();
    EXPECT_EQ(QOR_SceneMain::getCurrentInstance(), nullptr);
    EXPECT_EQ(QOR_LayerLogin::getCurrentInstance(), &player.window<QOR_LayerLogin>());

    // The old login window goes after the new one has been built.
    userManager().doLogout();
    player.settle();
    player.expectText("Starfall");
    player.tap("onClickServerList");
    player.tapText("Wolfsden");
    player.logIn();

    const auto stored = AccountFile::load().value();
    EXPECT_EQ(stored.lastServer, 18);
    EXPECT_EQ(stored.previousServer, 19);
}

} // namespace

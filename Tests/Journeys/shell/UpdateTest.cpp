/*
 * Starts the game against the sandbox server and follows the update check from the server's answer
 * to the login, to a package download or to an error that keeps the login away. `offering` and
 * `answering` put the answer into the `prepare` hook, since the launch itself sends the request
 * and a later call would miss it. Most journeys then tap through the dialogs and end on
 * `isAtLogin`. The version label, such as 1.0.0(1), pairs the app version with the resource
 * version and shows whether a package took effect.
 */
#include "Engine/services/Files.h"
#include "Engine/services/Settings.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/shell/login/QOR_LayerLogin.h"
#include "Game/shell/update/QOR_LayerResourceUpdate.h"
#include "Game/shell/update/QOR_UpdateSystem.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using sandbox::Package;
using sandbox::UpdateOffer;
using testing::ElementsAre;
using testing::IsEmpty;

// The lambda copies the offer, because it runs after this function has returned and its parameter
// is gone.
PilotOptions offering(UpdateOffer offer)
{
    return {.prepare = [offer](Pilot& player) { player.sandbox().offerUpdate(offer); }};
}

// Replaces the whole HTTP answer, so a test can send a failing status or a body that `offering`
// would not produce.
PilotOptions answering(int status, std::string body)
{
    return {.prepare = [=](Pilot& player) { player.sandbox().replyNextHttp("/update_info", status, body); }};
}

// The version goes both into the package entry and into the encrypted `version/res.cb`. The
// ballast gives the archive some bulk, and `ballast.bin` is also the name a test looks up to see
// whether a broken download left anything behind.
Package packageOfVersion(const std::string& version, int type = Package::kMandatory)
{
    return {.files = {{"version/res.cb", QOR_XmlFile::encrypt_stream("<res svnversion='" + version + "'/>")},
                      {"ballast.bin", std::string(400'000, 'x')}},
            .type = type,
            .version = version};
}

// Both halves are needed: the login button has to take a tap, and no update layer may be left.
bool isAtLogin(Pilot& player)
{
    return player.canTap("onLoginClicked") && !player.find<QOR_LayerResourceUpdate>();
}

// The percent sign in the notice is there on purpose: it has to reach the screen as plain text.
TEST(Update, TheCheckFollowsTheServerListAndItsNoticeStaysAboveTheLogin)
{
    Pilot player(Start::Launch, offering({.notice = "Maintenance on Friday from 02:00 to 04:00.\nDouble coins in the "
                                                    "campaign all weekend, 100% guaranteed!"}));
    // The launch should have sent two requests, the server list and then the check. The assertion
    // stops the test before `requests[1]` is read from a shorter list.
    const auto requests = player.sandbox().httpRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/server_list");
    EXPECT_EQ(requests[1].url,
              "/update_info?package_id=miravo&project_id=1&cversion=1.0.0&rversion=1&notice_type=1&src_type=0");

    player.expectText("100% guaranteed!");
    player.expectText("1.0.0(1)");
    EXPECT_TRUE(isAtLogin(player));
    player.shot("update_notice");
}

TEST(Update, ALongNoticeScrollsToItsEnd)
{
    std::string notice;
    for (int day = 1; day <= 12; ++day)
        notice += fmt::format("\nDay {}: a gift for all who log in.", day);
    PilotOptions options = offering({.notice = "The harvest festival" + notice});
    options.screen = {768, 1024};
    Pilot player(Start::Launch, options);
    player.shot("update_notice_tablet");

    const ScrollView& view = player.window<ScrollView>();
    const Vec2 middle{384, 600};
    player.drag(middle, middle + Vec2{0, 400});
    player.wait(1);
    // A minimum below zero proves that the text is taller than its view. Without this check an
    // offset of 0 would also fit a short notice that never scrolled.
    EXPECT_LT(view.minOffset().y, 0);
    EXPECT_EQ(view.offset().y, 0);
}

// The offer holds an app update and a package at once. One "Cancel" has to lead past both, with no
// second dialog for package 2.
TEST(Update, DecliningAnOptionalAppSkipsThePackagesToo)
{
    Pilot player(Start::Launch, offering({.app = UpdateOffer::App::Optional, .packages = {packageOfVersion("2")}}));
    player.expectText("A new version");
    player.shot("update_optional_app");
    player.tapText("Cancel");
    EXPECT_TRUE(isAtLogin(player));
    EXPECT_THAT(player.host().openedLinks(), IsEmpty());
}

TEST(Update, AForcedAppOffersOnlyItsLink)
{
    Pilot player(Start::Launch, offering({.app = UpdateOffer::App::Forced}));
    player.expectText("too old");
    player.expectNoText("Cancel");
    player.shot("update_forced_app");
    player.tapText("Update");
    EXPECT_THAT(player.host().openedLinks(), ElementsAre("https://example.com/miravo"));
    EXPECT_TRUE(isAtLogin(player));
}

// Two packages are offered, but only the first is installed in this run, so the label ends at
// 1.0.0(2) and not at (3).
TEST(Update, TheFirstPackageIsUnpackedAndOverridesThePackagedFile)
{
    Pilot player(Start::Launch, offering({.packages = {packageOfVersion("2"), packageOfVersion("3")}}));
    player.expectText("(1.2 MB)");
    player.shot("update_package");
    player.tapText("Update");

    player.expectText("is installed");
    player.expectText("Downloading");
    // The files are installed by now, yet the label keeps the old number until the button below is
    // tapped.
    player.expectText("1.0.0(1)");
    player.shot("update_installed");
    player.tapText(getMsg(10110));
    player.expectText("1.0.0(2)");
    EXPECT_TRUE(isAtLogin(player));
}

// `packageOfVersion` makes mandatory packages by default; the optional type is what brings up
// "Later". Nothing is installed, so the resource version stays 1.
TEST(Update, AnOptionalPackageCanWait)
{
    Pilot player(Start::Launch, offering({.packages = {packageOfVersion("2", Package::kOptional)}}));
    player.tapText("Later");
    player.expectText("1.0.0(1)");
    EXPECT_TRUE(isAtLogin(player));
}

TEST(Update, ABrokenDownloadCanBeTriedAgain)
{
    Pilot player(Start::Launch, offering({.packages = {packageOfVersion("2")}}));
    // Has to come before the tap, which starts the download. It cuts one download only, so the
    // second attempt below gets through.
    player.sandbox().cutNextDownload();
    player.tapText("Update");
    player.expectText("broke off");
    EXPECT_FALSE(engine::files::find("ballast.bin"));
    player.shot("update_broken");

    // Goes back to the check, which makes the offer again. That is why "Update" has to be tapped a
    // second time.
    player.tap("onInitClicked");
    player.tapText("Update");
    player.tapText(getMsg(10110));
    player.expectText("1.0.0(2)");
    EXPECT_TRUE(isAtLogin(player));
}

TEST(Update, APackageThatIsNoArchiveIsReportedAndNotAskedForAgain)
{
    Pilot player(Start::Launch, offering({.packages = {{.fileName = "patch.tar"}}}));
    player.tapText("Update");
    player.expectText("could not be unpacked");
    player.wait(5);

    player.tap("onInitClicked");
    player.expectText("could not be unpacked");
    // The two requests are those of the launch. A third would mean that the retry had asked the
    // server again for a package already known to be unusable.
    EXPECT_EQ(player.sandbox().httpRequests().size(), 2u);
    EXPECT_FALSE(player.find<QOR_LayerLogin>());
}

// Each parameter is the body of an answer with status 200 that holds nothing to install. Such an
// answer opens the login, while a failed request keeps it hidden.
class NothingToUpdate : public testing::TestWithParam<const char*> {};

TEST_P(NothingToUpdate, LeadsToTheLogin)
{
    Pilot player(Start::Launch, answering(200, GetParam()));
    player.wait(1);
    EXPECT_TRUE(isAtLogin(player));
}

// The last two bodies do list a package, one with result 0 and one with result 1 and a 2 in the
// line's second field. As these are raw strings, their `\n` reaches the parser as a JSON escape
// and not as a line break.
INSTANTIATE_TEST_SUITE_P(Update, NothingToUpdate,
                         testing::Values("<html>", R"({"type": "1", "version": "100", "url": "https://a.b"})",
                                         R"({"resource_result": 1, "urllist": ""})",
                                         R"({"resource_result": 0, "urllist": "2,0,1 MB,http://a.b/p.zip\n"})",
                                         R"({"resource_result": 1, "urllist": "2,2,1 MB,http://a.b/p.zip\n"})"));

TEST(Update, ARefusedCheckKeepsTheLoginHidden)
{
    Pilot player(Start::Launch, answering(503, {}));
    player.expectText("update server cannot be reached");
    // The message has to outlast the wait, so the failure neither fades nor lets the player
    // through after a while.
    player.wait(5);
    player.expectText("update server cannot be reached");
    player.shot("update_refused");
    EXPECT_FALSE(player.find<QOR_LayerLogin>());
}

TEST(Update, AnUnreachableServerKeepsTheLoginHidden)
{
    Pilot player(Start::Launch, {.settings = [](auto& settings) { settings.updateServer = "http://127.0.0.1:1/"; }});
    player.expectText("update server cannot be reached");
    EXPECT_FALSE(player.find<QOR_LayerLogin>());
}

TEST(Update, PatchesAreWipedOnlyAtTheFirstStartAndForANewerApp)
{
    Pilot player(Start::Launch);
    const std::string folder = player.userFolder() + "external_path/";
    // Pairs the version noted at the last start with whether the patch survives under app 1.0.0.
    // No noted version ("default") and the older 0.9.12 wipe the folder; the same version and the
    // newer 1.0.1 keep it.
    const std::pair<const char*, bool> kSurvivals[] = {
        {"default", false}, {"0.9.12", false}, {"1.0.0", true}, {"1.0.1", true}};
    for (const auto& [lastStarted, survives] : kSurvivals) {
        // A wiping round takes the folder away, so every round builds it again with a new file.
        engine::files::makeFolder(folder);
        engine::files::write(folder + "patched.txt", "patch");
        engine::settings::setString("UpdateSystemVersionCode", lastStarted);

        QOR_UpdateSystem::clearExternalResDir();
        EXPECT_EQ(engine::files::find("patched.txt").has_value(), survives) << lastStarted;
        // The running version is noted in every case, even where 1.0.1 stood before.
        EXPECT_EQ(engine::settings::getString("UpdateSystemVersionCode"), "1.0.0");
    }
}

} // namespace

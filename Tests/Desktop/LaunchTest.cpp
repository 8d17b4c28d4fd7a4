/*
 * Checks what a launch takes from its flags, its environment, its settings file and its user
 * folder. Both parse and readSettingsFile give either a result or an Exit, and
 * failsWithOneLineAbout is the common test of the Exit. Faulty settings come from
 * goodSettingsWith, which swaps one piece of kGoodSettings for another.
 */
#include "Desktop/CommandLine.h"
#include "Desktop/Facts.h"
#include "Desktop/SettingsFile.h"
#include "Engine/services/Settings.h"
#include "Tests/Engine/services/ServicesTest.h"

using namespace desktop;
using namespace testing;

namespace {

constexpr std::string_view kGoodSettings = R"({"accountServer": "http://a:1/", "updateServer": "https://u/",
    "passwordSalt": "secret salt", "signingString": "sign", "analyticsKey": "key", "displayName": "Name"})";

OrExit<CommandLine> parse(std::vector<const char*> flags)
{
    // The parser is given a program name in front of the flags, as main would get it.
    flags.insert(flags.begin(), "miravo");
    return parseCommandLine(flags);
}

std::string goodSettingsWith(std::string_view original, std::string_view replacement)
{
    // Only the first match is replaced. The original must occur in the settings: otherwise find
    // gives npos, and replace throws std::out_of_range.
    return std::string(kGoodSettings).replace(kGoodSettings.find(original), original.size(), replacement);
}

auto failsWithOneLineAbout(const std::string& subject)
{
    // An Exit passes with a code other than 0 and a single line that names the subject and quotes
    // no secret.
    return VariantWith<Exit>(
        FieldsAre(Ne(0), AllOf(HasSubstr(subject), Not(HasSubstr("\n")), Not(HasSubstr("secret")))));
}

using Launch = ServicesTest;

TEST_F(Launch, FlagsOverrideTheDefaultsFromTheEnvironment)
{
    ::setenv("HOME", "/home/p", true);
    ::setenv("XDG_DATA_HOME", "relative/so/ignored", true);
    // A relative XDG_DATA_HOME does not count, so the path falls back to the one under HOME.
    EXPECT_EQ(std::get<CommandLine>(parse({})).settingsFile, "/home/p/.local/share/miravo/launch.json");
    ::setenv("XDG_DATA_HOME", "/data", true);
    EXPECT_EQ(std::get<CommandLine>(parse({})).userFolder, "/data/miravo");

    // A relative user folder would be looked for inside the package.
    EXPECT_THAT(parse({"--user-dir", "me", "--settings=s.json", "--size", "540x960", "--verbose"}),
                VariantWith<CommandLine>(
                    FieldsAre("s.json", std::filesystem::current_path() / "me", engine::Size(540, 960), true)));
}

TEST_F(Launch, ABadFlagIsNamed)
{
    EXPECT_THAT(parse({"--colour"}), failsWithOneLineAbout("--colour"));
    EXPECT_THAT(parse({"--settings"}), failsWithOneLineAbout("--settings"));
    // Refused are a missing side, text after the height, zero, a negative width, a size wider than
    // tall, and a height that does not fit in 32 bits.
    for (const char* size : {"540", "x960", "540x960x", "0x0", "-540x960", "960x540", "540x99999999999"})
        EXPECT_THAT(parse({"--size", size}), failsWithOneLineAbout("--size")) << size;
}

TEST_F(Launch, TheSettingsFileFillsEveryField)
{
    // The opening brace is replaced by itself and two more fields, which puts the optional ones in
    // front of the rest.
    put("settings.json", goodSettingsWith("{", R"({"channel": "UC", "payments": "stand-in",)"));
    const auto s = std::get<engine::LaunchSettings>(readSettingsFile(path("settings.json")));
    EXPECT_THAT(std::tie(s.accountServer, s.updateServer, s.passwordSalt, s.signingString, s.analyticsKey,
                         s.displayName, s.channel, s.payments),
                FieldsAre("http://a:1/", "https://u/", "secret salt", "sign", "key", "Name", "UC", "stand-in"));
}

TEST_F(Launch, ABadSettingsFileIsExplainedWithoutQuotingIt)
{
    EXPECT_THAT(readSettingsFile(path("absent.json")), failsWithOneLineAbout("absent.json"));
    EXPECT_THAT(readSettingsFile(path("user")), failsWithOneLineAbout(path("user")));

    const std::pair<std::string, const char*> cases[] = {
        {"", "JSON"},
        {"[]", "JSON object"},
        {std::string(5000, '['), "JSON object"},
        {goodSettingsWith("\"secret salt\"", "secret salt"), "Line 2"},
        {goodSettingsWith("\"signingString\"", "\"signing\""), "\"signingString\" is missing"},
        {goodSettingsWith("\"key\"", "7"), "analyticsKey"},
        {goodSettingsWith("http://a:1/", "http://a:1"), "accountServer"},
        {goodSettingsWith("https://u/", "file:///secret/"), "updateServer"},
        {goodSettingsWith("{", R"({"payments": "real",)"), "payments"},
    };
    for (const auto& [content, subject] : cases) {
        put("settings.json", content);
        EXPECT_THAT(readSettingsFile(path("settings.json")), failsWithOneLineAbout(subject)) << subject;
    }
}

TEST_F(Launch, TheDeviceIdStaysWithTheUserFolder)
{
    // The store has to be opened before the device is described, as the id belongs to the store
    // that is open.
    const auto idIn = [this](const std::string& store) {
        engine::settings::open(path(store));
        return describeDevice({640, 960}).uniqueId;
    };
    const std::string first = idIn("user/one");
    EXPECT_NE(idIn("user/other"), first);
    // Coming back after another store was open shows that the id was kept with the first one.
    EXPECT_EQ(idIn("user/one"), first);
}

} // namespace

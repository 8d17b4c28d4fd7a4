// Damaged files: every table, text, layout and a sample of the pictures missing, empty or garbled in turn; the
// player's own files damaged; a user folder that cannot be written; a save cut off. The client plays on, or says
// what is wrong, and never aborts.

#include "Engine/services/Files.h"

#include "Engine/services/Settings.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/social/chat/QOR_ChatDataCenter.h"
#include "Tests/Faults/common/Run.h"
#include "Tests/Faults/common/WayHome.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Both the divisor that deals out the files by `index % kShards` and the upper bound of the test's
// parameters; the two must agree, or some files would belong to no shard.
constexpr int kShards = 16;
/// One picture in so many is tried; each shard takes a different one.
constexpr std::size_t kPicturesEvery = 10;
constexpr float kLoginWait = 10;

enum class Damage { Missing, Empty, Garbled };

std::string nameOf(Damage damage)
{
    constexpr const char* kNames[] = {"missing", "empty", "garbled"};
    return kNames[int(damage)];
}

bool isData(const fs::path& path)
{
    return path.extension() == ".cb";
}

/// A copy of the packaged assets made of links, so that one can be damaged without touching the build's.
class AssetCopy {
public:
    // The process id in the name gives each running process its own folder, and removing it first
    // clears what an earlier process with the same id left. Hard links work only within one file
    // system, and a copy beside the original normally stays on it.
    AssetCopy() : m_folder(fmt::format("{}faults-assets-{}/", engine::files::executableFolder(), ::getpid()))
    {
        fs::remove_all(m_folder);
        fs::copy(original(), m_folder, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    }
    ~AssetCopy() { fs::remove_all(m_folder); }

    static std::string original() { return engine::files::executableFolder() + "assets/"; }
    const std::string& folder() const { return m_folder; }

    /// Every file, by its name inside the package, in a fixed order.
    static std::vector<std::string> names()
    {
        std::vector<std::string> result;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(original())) {
            if (entry.is_regular_file())
                result.push_back(fs::relative(entry.path(), original()).string());
        }
        // The directory iterator promises no order. Sorting gives each file of a package the same
        // index in every shard and run, and both the sharding and MIRAVO_FAULT_FILE rest on that
        // index.
        std::ranges::sort(result);
        return result;
    }

    void damage(const std::string& name, Damage how, std::mt19937_64& random)
    {
        const std::string path = m_folder + name;
        fs::remove(path); // Writing through the link would change the original.
        if (how == Damage::Missing)
            return;
        std::string bytes;
        if (how == Damage::Garbled) {
            bytes = engine::files::read(original() + name).value_or("");
            // One write for every 16 bytes, and at least four: 1600 bytes get 100, 20 bytes get 4.
            // A position can be hit twice. The empty check keeps the modulo below from dividing by
            // zero.
            for (std::size_t change = 0; change < std::max<std::size_t>(bytes.size() / 16, 4) && !bytes.empty();
                 ++change)
                bytes[random() % bytes.size()] = char(random());
            // Keeps between half and the whole. For 100 bytes the sum runs from 50 to 150 and is
            // capped at 100, so about half of the garbled files are also cut short. The `+ 1`
            // keeps the modulo valid for an empty file.
            bytes.resize(std::min(bytes.size(), std::size_t(random() % (bytes.size() + 1)) + bytes.size() / 2));
        }
        engine::files::write(path, bytes);
    }

    void mend(const std::string& name)
    {
        // A hard link cannot be made over an existing name, so the damaged file goes first. After
        // Damage::Missing there is nothing to remove, which fs::remove reports as false and not as
        // an error.
        fs::remove(m_folder + name);
        fs::create_hard_link(original() + name, m_folder + name);
    }

private:
    std::string m_folder;
};

/// Logs in if it can and opens every feature. Gives whether the home screen was reached.
bool play(Pilot& player)
{
    if (player.canTap("onLoginClicked"))
        player.tap("onLoginClicked");
    for (float waited = 0; waited < kLoginWait && !QOR_SceneMain::getCurrentInstance(); waited += 0.5f)
        player.wait(0.5f);
    if (faults::goHome(player, 10) < 0)
        return false;
    for (int type = 100; type < 3000; ++type) {
        if (QOR_FunctionManager::getInstanceIfAlive() &&
            QOR_FunctionManager::getInstance()->getFunctionByType(FunctionType(type))) {
            enterFunction(FunctionType(type));
            player.settle();
        }
    }
    return faults::goHome(player, 30) >= 0;
}

/// Plays a veteran's account with `prepare` run first, and expects the game to go on or to say what is wrong.
void expectPlayOrAWord(faults::Trace& trace, const std::function<void(Pilot&)>& prepare)
{
    Pilot player(Start::Launch, {.accounts = sandbox::PlayerKind::Veteran, .prepare = prepare, .keepReceived = false});
    const bool reachedHome = play(player);
    // A launch that stops short of home passes if at least one error was reported; one that gets
    // home passes with or without errors.
    const std::vector<std::string> errors = player.takeErrors();
    player.tolerateErrors();
    if (!reachedHome && errors.empty())
        ADD_FAILURE() << "The game neither plays nor says what is wrong\nAt: " << trace.currentStep()
                      << "\nReplay with: " << trace.replayCommand();
}

class DamagedAsset : public testing::TestWithParam<int> {};

TEST_P(DamagedAsset, TheGamePlaysOnOrSaysWhatIsWrong)
{
    const sandbox::u64 seed = faults::seed(5001 + sandbox::u64(GetParam()));
    faults::Trace trace(seed);
    std::mt19937_64 random(seed);
    AssetCopy assets;
    const std::vector<std::string> names = AssetCopy::names();
    const sandbox::u64 only = faults::setting("MIRAVO_FAULT_FILE");

    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string& name = names[index];
        const bool isPicture = !isData(name) && fs::path(name).extension() != ".ccbi";
        // A chosen file is tried whatever the shard, so a replay works with any parameter.
        // Otherwise index 37 goes to shard 5, as 37 % 16 is 5.
        if (only ? index + 1 != only : index % kShards != std::size_t(GetParam()))
            continue;
        // `index / kShards` is the file's place within its shard. Places 0, 10 and 20 pass, so
        // shard 3 may try pictures at indexes 3, 163 and 323. A chosen file skips this sampling.
        if (isPicture && !only && index / kShards % kPicturesEvery != 0)
            continue;
        // Tables and texts are tried in every way; the others each in one.
        std::vector<Damage> ways{Damage(index / kShards % 3)};
        // The single way follows the place in the shard too: index 37 has place 2 and would be
        // garbled. Sampled pictures at places 0, 10 and 20 come out missing, empty and garbled in
        // turn.
        if (isData(name))
            ways = {Damage::Missing, Damage::Empty, Damage::Garbled};
        for (const Damage how : ways) {
            trace.step(fmt::format("{} {}", name, nameOf(how)), fmt::format("MIRAVO_FAULT_FILE={}", index + 1));
            assets.damage(name, how, random);
            expectPlayOrAWord(trace, [&](Pilot& pilot) {
                engine::files::setRoots(assets.folder(), pilot.userFolder());
                // Errors from before this point are dropped, so that they cannot count as the
                // game's word on the damage.
                pilot.takeErrors();
            });
            assets.mend(name);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, DamagedAsset, testing::Range(0, kShards));

/// What the player's folder may hold when the game starts.
struct DamagedUserFile {
    const char* name;
    const char* file;
    std::string bytes;
};

TEST(DamagedUserFiles, TheGamePlaysOnOrSaysWhatIsWrong)
{
    faults::Trace trace(faults::seed(1));
    const DamagedUserFile cases[] = {
        {"an empty account file", "userData.bin", ""},
        {"a garbled account file", "userData.bin", "\x01\x02\xff garbage \n\n\x7f"},
        {"an account file of one long line", "userData.bin", std::string(1 << 20, 'x')},
        {"an empty settings store", "store.json", ""},
        {"a settings store cut short", "store.json", R"({"UpdateSystemVersionCode": "1.0)"},
        {"a settings store of the wrong shape", "store.json", R"([1, 2, {"a": null}])"},
        {"a settings store with a wrong type", "store.json", R"({"UpdateSystemVersionCode": 7, "Volume": "loud"})"},
    };
    for (const DamagedUserFile& each : cases) {
        trace.step(each.name);
        expectPlayOrAWord(trace, [&](Pilot& pilot) {
            // Written before the store is opened, so that opening it meets the damaged bytes.
            engine::files::write(pilot.userFolder() + each.file, each.bytes);
            engine::settings::open(pilot.userFolder() + "store.json");
        });
    }
}

TEST(DamagedUserFiles, ADamagedChatHistoryIsReadAsWhatCanBeRead)
{
    using History = QOR_ChatDataCenter::HistoryFile;
    faults::Trace trace(faults::seed(1));
    Pilot player(Start::Veteran, {.keepReceived = false});
    player.tolerateErrors();
    const u32 role = instance<QOR_RoleData>().getRoleID();
    const std::string damages[] = {"", "<Msgs><Msg m_nRoleID=", "\xff\xfe\0 garbage", std::string(100000, '<')};
    engine::files::makeFolder(History::roleFolder(role));
    for (std::size_t channel = 0; channel < std::size(damages); ++channel)
        engine::files::write(History::pathOf(role, u32(channel)), damages[channel]);

    trace.step("logging in again with the damaged history");
    QOR_UserManager::getInstance()->doLogout();
    player.settle();
    player.logIn();
    trace.step("opening the chat");
    enterFunction(FunctionType::Chat);
    player.settle();
    EXPECT_GE(faults::goHome(player, 30), 0) << "The player could not get home from the chat";
}

TEST(DamagedUserFiles, AFolderThatCannotBeWrittenOrIsFullIsNoReasonToStop)
{
    faults::Trace trace(faults::seed(1));
    trace.step("the files that the game writes are folders");
    expectPlayOrAWord(trace, [](Pilot& pilot) {
        // A folder under the file's name makes opening it for writing fail, even for a user whom
        // permissions would not stop.
        for (const char* file : {"userData.bin", "store.json"})
            fs::create_directories(pilot.userFolder() + file);
    });

    trace.step("the disk is full");
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error instead, so this must come before the limit is set.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    // A soft limit of zero lets no regular file grow. The hard limit stays as it was, because an
    // unprivileged process could not raise it again afterwards.
    const rlimit full{0, before.rlim_max};
    expectPlayOrAWord(trace, [&](Pilot&) { ::setrlimit(RLIMIT_FSIZE, &full); });
    ::setrlimit(RLIMIT_FSIZE, &before);
    // Comes last, so that no write can meet the limit with the default action back in place.
    std::signal(SIGXFSZ, SIG_DFL);
}

TEST(InterruptedSave, LeavesTheOldFileOrTheNewNeverABrokenOne)
{
    constexpr int kTries = 60;
    const sandbox::u64 seed = faults::seed(1);
    faults::Trace trace(seed);
    std::mt19937_64 random(seed);
    const std::string folder = fmt::format("{}faults-save-{}/", engine::files::executableFolder(), ::getpid());
    fs::create_directories(folder);
    const std::string path = folder + "store.json";
    // Different letters and lengths tell the two apart from a mixture: 300000 bytes of 'n', say,
    // match neither.
    const std::string old(300000, 'o');
    const std::string fresh(400000, 'n');

    for (int attempt = 0; attempt < kTries; ++attempt) {
        ASSERT_TRUE(engine::files::write(path, old));
        const auto delay = std::chrono::microseconds(random() % 4000);
        trace.step(fmt::format("killed after {} microseconds", delay.count()));
        const pid_t child = ::fork();
        // The child leaves by _exit, which runs no destructors or exit handlers; those belong to
        // the parent's test.
        if (child == 0) {
            engine::files::write(path, fresh);
            ::_exit(0);
        }
        // From 0 to 3999 microseconds, so the kill can land before, during or after the write. A
        // child that has already ended keeps its process id until waitpid, so the signal cannot
        // reach another process.
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string found = engine::files::read(path).value_or("<none>");
        EXPECT_TRUE(found == old || found == fresh)
            << "A save cut off left " << found.size() << " bytes\nReplay with: " << trace.replayCommand();
    }
    fs::remove_all(folder);
}

} // namespace

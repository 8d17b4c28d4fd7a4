/*
 * Runs the real application and a sandbox server in one process and keeps the two in step. Around
 * each frame the pilot waits until the byte counts of both ends agree, and it sets the sandbox's
 * time from the client's clock. Gestures end in settle, which steps until the traffic has died
 * down and then turns sandbox errors into test failures. Construction installs the host, starts
 * the application and, except for Start::Launch, logs in; destruction takes this apart in a fixed
 * order.
 */
#include "Tests/Support/pilot/Pilot.h"

#include "Engine/app/Runtime.h"
#include "Engine/loop/Clock.h"
#include "Engine/loop/Loop.h"
#include "Engine/services/Http.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/core/net/QOR_ClientSocket.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "QOR_GameApplication.h"
#include "Sandbox/features/commerce/SignIn.h"
#include "Sandbox/features/shell/Tutorial.h"
#include "Tests/Support/pilot/Received.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// Real time, and only ever used up when something hangs.
constexpr auto kQuietLimit = 30s;
constexpr auto kQuietPoll = 100us;
/// Enough for posted work and a scene change to lead to the next request.
constexpr int kCalmFrames = 3;
// Counts frames, not seconds: the bound for a client and a server that keep answering each other.
constexpr int kSettleFrameLimit = 3600;
constexpr float kWindowWait = 3;

sandbox::PlayerKind playerKind(Start start, const PilotOptions& options)
{
    if (start == Start::Launch)
        return options.accounts;
    return start == Start::Veteran ? sandbox::PlayerKind::Veteran : sandbox::PlayerKind::New;
}

engine::AppFacts testApp()
{
    return {.version = "1.0.0", .projectName = "miravo", .projectId = "1", .realPlatformId = 55};
}

engine::DeviceFacts testDevice()
{
    return {.name = "Test Desk",
            .model = "T1",
            .imei = "0",
            .resolution = "640x960",
            .networkProvider = "none",
            .memorySize = "4096",
            .osVersion = "Linux",
            .ipAddress = "127.0.0.1",
            .macAddress = "02:00:00:00:00:01",
            .screenInfo = "96dpi",
            .networkStatus = "wired",
            .brand = "Pilot",
            .uniqueId = "pilot-device"};
}

QOR_ClientSocket::Activity clientActivity()
{
    // A default Activity stands in while there is no socket, so merely looking at the traffic
    // never calls getInstance then.
    return QOR_ClientSocket::isAlive() ? QOR_ClientSocket::getInstance()->getActivity() : QOR_ClientSocket::Activity{};
}

std::string nameOf(const std::type_info& type)
{
    // The demangler allocates with malloc, hence the free. It returns null on failure, and the raw
    // name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

/// For a failure that the journey cannot go on from. The framework unwinds the test and reports nothing more.
[[noreturn]] void abandonTest()
{
    // The text here is not reported, so the caller has to record the actual cause before it calls
    // this.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, "abandoned"});
}

} // namespace

Pilot::Pilot(sandbox::PlayerKind accounts, const PilotOptions& options)
    : Stage(options.screen), m_sandbox(accounts, options.seed), m_application(std::make_unique<QOR_GameApplication>()),
      m_keepsNotice(options.keepNotice), m_keepsReceived(options.keepReceived)
{
    m_sandbox.setTime(static_cast<sandbox::u32>(engine::clock::now()));
    // The players' days begin where the client's do.
    m_sandbox.adjustWorld([](sandbox::World& world) { world.setUtcOffset(kUtcOffset); });
    // Needs the sandbox to exist already, because the settings take their server addresses from
    // it.
    installHost(options);
    // A journey that wants the tutorial takes this back in its own adjustment.
    // Likewise one that wants the day's sign-in offered after the notice.
    m_sandbox.adjust([](sandbox::Player& player) {
        player.state<sandbox::Tutorial>().finishedPart = sandbox::Tutorial::kFinished;
        player.state<sandbox::SignIn>().signedToday = true;
    });
    if (options.adjust)
        m_sandbox.adjust(options.adjust);
}

// Delegating makes the destructor run even when the test is abandoned in here.
Pilot::Pilot(Start start, const PilotOptions& options) : Pilot(playerKind(start, options), options)
{
    if (options.prepare)
        options.prepare(*this);

    EXPECT_TRUE(runtime().start(*m_application)) << "The application refused to start";
    settle();
    if (start != Start::Launch)
        logIn();
}

// Gets to the main scene from any of three states: the login panel, a battle that the role starts
// in, or the main scene itself. A battle is played to its result window and left with OK before
// the main scene is waited for.
void Pilot::logIn(Where where)
{
    // One channel logs in without being asked.
    const bool isLoggedIn = find<QOR_BattleScene>() || QOR_SceneMain::getCurrentInstance();
    if (!isLoggedIn && !tap("onLoginClicked", {}, where))
        abandonTest();
    if (find<QOR_BattleScene>()) {
        finishBattle(where);
        tap("onOkClicked", {}, where);
    }
    requireWindow([] { return QOR_SceneMain::getCurrentInstance() != nullptr; }, typeid(QOR_SceneMain), where);
    settle();
    if (!m_keepsNotice)
        closeNotice(where);
}

// The order counts. Waiting first lets the last replies into the saved record, and the application
// shuts down before its socket and host are taken away. Sandbox errors are reported last, so those
// raised during the shutdown still fail the test.
Pilot::~Pilot()
{
    awaitQuietNetwork();
    keepWhatWasReceived();
    shutDown();
    QOR_ClientSocket::destroyInstance();
    engine::setHost(nullptr);
    reportSandboxErrors();
}

sandbox::Sandbox& Pilot::sandbox()
{
    awaitQuietNetwork();
    return m_sandbox;
}

void Pilot::settle()
{
    // Only an unbroken run of calm frames ends the loop. If frame 5 causes a request, the count
    // falls to 0 and frames 6, 7 and 8 must all be calm.
    int calmFrames = 0;
    for (int frame = 0; frame < kSettleFrameLimit; ++frame) {
        const auto exchangesBefore = exchangesSoFar();
        // Read before the step, since the step may empty the queue. A frame that had deliveries
        // waiting is not calm even when no bytes move, because handling them can post work that
        // sends the next request.
        const bool wasDelivering = clientActivity().deliveriesQueued > 0;
        step();
        awaitQuietNetwork();
        calmFrames = wasDelivering || exchangesSoFar() != exchangesBefore ? 0 : calmFrames + 1;
        // Once the loop has stopped, for example because the application quit, there is nothing
        // further to wait for.
        if (calmFrames == kCalmFrames || !engine::loop::isRunning())
            return reportSandboxErrors();
    }
    fail("The client and the sandbox never stop talking", Where::current());
}

void Pilot::beforeFrame()
{
    // Requests already under way are handled under the old time before the clock moves on.
    awaitQuietNetwork();
    // The time of the frame to come, in which the next requests are sent.
    const auto frameMilliseconds = static_cast<int>(kFrameTime * 1000);
    // Adds the frame in milliseconds before cutting down to seconds. With a frame of 16 ms, a
    // clock at 1990 ms gives 2006 and so second 2, where the bare clock would still give 1.
    m_sandbox.setTime(static_cast<sandbox::u32>((engine::clock::nowMilliseconds() + frameMilliseconds) / 1000));
    // The new time may have brought pushes.
    awaitQuietNetwork();
}

bool Pilot::hasNewsAfterFrame(double seconds)
{
    // The sandbox keeps the wall clock's time, whatever the client's steps made of it.
    awaitQuietNetwork();
    m_sandbox.setTime(static_cast<sandbox::u32>((leftAloneAt() + std::llround(seconds * 1000)) / 1000));
    awaitQuietNetwork();
    const sandbox::u64 received = clientActivity().bytesReceived;
    // Stores the new count while comparing it with the old one, so the same bytes are news only
    // once: going from 500 to 620 returns true, and asking again at 620 returns false.
    return std::exchange(m_bytesSeen, received) != received;
}

void Pilot::installHost(const PilotOptions& options)
{
    engine::LaunchSettings settings{.accountServer = m_sandbox.webAddress(),
                                    .updateServer = m_sandbox.webAddress(),
                                    .passwordSalt = std::string(sandbox::kPasswordSalt),
                                    .signingString = std::string(sandbox::kSigningString),
                                    .analyticsKey = std::string(32, '0'),
                                    .displayName = "Miravo"};
    // Runs after the defaults are filled in, so a test can replace any of them.
    if (options.settings)
        options.settings(settings);
    auto host = std::make_unique<PilotHost>(std::move(settings), testApp(), testDevice());
    // The engine takes ownership just below. This pointer is only borrowed and must not be used
    // once the destructor has set the host to null.
    m_host = host.get();
    engine::setHost(std::move(host));
}

// Quiet means that nothing is in flight, not that nothing was said. If the client has queued 120
// bytes and the server has received 100, 20 are still on their way.
bool Pilot::isNetworkQuiet() const
{
    const auto client = clientActivity();
    if (engine::http::isBusy() || client.isAttempting)
        return false;
    // A closed link has nothing to wait for, and a link to another port cannot be compared with
    // this sandbox's counts.
    if (!client.isOpen || QOR_ClientSocket::getServerPort() != m_sandbox.gamePort())
        return true;
    // The client's end can be open before the server's is, so the server must report an open link
    // as well.
    const auto server = m_sandbox.traffic();
    return server.open && server.received == client.bytesQueued && server.sent == client.bytesReceived;
}

void Pilot::awaitQuietNetwork()
{
    const auto deadline = std::chrono::steady_clock::now() + kQuietLimit;
    // The hang flag is never reset. After one timeout later waits return at once, so a stuck test
    // loses the limit once and reports it once.
    while (!m_networkHangs && !isNetworkQuiet()) {
        std::this_thread::sleep_for(kQuietPoll);
        m_networkHangs = std::chrono::steady_clock::now() > deadline;
        EXPECT_FALSE(m_networkHangs) << "Something is stuck between the client and the sandbox";
    }
}

/// Changes whenever the client has talked to a server.
sandbox::u64 Pilot::exchangesSoFar() const
{
    const auto client = clientActivity();
    // The sum is only compared for being different. It includes the link number so that a new
    // connection counts even before bytes flow on it.
    return m_sandbox.httpRequests().size() + client.linkNumber + client.bytesQueued + client.bytesReceived;
}

void Pilot::keepWhatWasReceived()
{
    static int pilotsInProcess = 0;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!m_keepsReceived || !test)
        return;
    // The counter runs through the whole process, so two pilots in one test write separate files,
    // such as "Suite.Case.0.msgs" and "Suite.Case.1.msgs".
    std::string name = fmt::format("{}.{}.{}.msgs", test->test_suite_name(), test->name(), pilotsInProcess++);
    // Parameterized tests have slashes in their names, which would otherwise point into
    // subfolders.
    std::ranges::replace(name, '/', '_');
    received::save(name, m_sandbox.sent());
}

void Pilot::reportSandboxErrors()
{
    for (const std::string& error : sandbox::takeErrors())
        ADD_FAILURE() << "Sandbox error: " << error;
}

void Pilot::requireWindow(const Condition& isShown, const std::type_info& type, Where where)
{
    // Checks before stepping, so a window that is already there costs no frame. The check after
    // the loop catches one that appears on the very last step.
    for (float waited = 0; !isShown() && waited < kWindowWait; waited += kFrameTime)
        step();
    if (isShown())
        return;
    fail(fmt::format("No {} is shown", nameOf(type)), where);
    abandonTest();
}

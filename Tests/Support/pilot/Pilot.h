#pragma once

#include "Game/core/function/FunctionType.h"
#include "Sandbox/Sandbox.h"
#include "Tests/Support/pilot/PilotHost.h"
#include "Tests/Support/stage/Stage.h"

#include <typeinfo>

class Pilot;

enum class Start {
    /// The first scene, with an account server that knows nobody.
    Launch,
    /// An account whose role has just been made.
    NewPlayer,
    /// An account with a rich role of level 60.
    Veteran,
};

struct PilotOptions {
    /// The window's size in pixels.
    engine::Size screen{640, 960};
    sandbox::u64 seed = 1;
    /// What accounts start as under `Start::Launch`.
    sandbox::PlayerKind accounts = sandbox::PlayerKind::New;
    /// Changes the client's settings, which point at the sandbox and name no channel.
    std::function<void(engine::LaunchSettings&)> settings;
    /// Changes the role once the features have set it up, before the client hears of it.
    std::function<void(sandbox::Player&)> adjust;
    /// Runs last before the application starts: script the sandbox, plant a file, expect an error.
    std::function<void(Pilot&)> prepare;
    /// Leaves the login notice open, which the pilot otherwise closes.
    bool keepNotice = false;
    /// Leaves what the client was sent for the runs that deliver it again garbled.
    bool keepReceived = true;
};

/// Plays the real application against a sandbox in this process.
///
/// Both run on the stepped clock, and no frame starts while anything is on its way between them, so a journey goes
/// the same way each time. A sandbox error fails the test.
class Pilot : public Stage {
public:
    explicit Pilot(Start start, const PilotOptions& options = {});
    ~Pilot() override;

    /// It has handled all that the client has sent so far. After using a control of it, `settle`.
    sandbox::Sandbox& sandbox();
    /// Its facts about the device are the same on every machine.
    PilotHost& host() { return *m_host; }
    engine::Application& application() { return *m_application; }

    /// Steps until every reply has been delivered and has caused no further request. Each gesture ends with this.
    void settle() override;

    /// From the login panel into the main scene. A new role takes the first partner and the name on offer.
    void logIn(Where where = Where::current());
    /// Taps its way to the feature's entrance, wherever that is, and then the entrance.
    bool open(FunctionType type, Where where = Where::current());

    /// Sends a message on the newest connection, as the server would of itself, and settles.
    template <class... Fields>
    void push(sandbox::MessageId id, const Fields&... fields)
    {
        m_sandbox.push(id, fields...);
        settle();
    }
    /// Changes the role in the sandbox, as the server would of itself, and settles.
    void adjust(const std::function<void(sandbox::Player&)>& change);
    /// Whether the player wins the next fight that the sandbox plays.
    void decideNextFight(bool win);

    /// Sees the battle that has just begun through to its result window, skipping where that is allowed. Leave a
    /// victory with "onOkClicked" and a defeat with "onCenterClicked".
    void finishBattle(Where where = Where::current());
    /// `finishBattle`, then leaves the result window that way and lets the scene change.
    void leaveBattle(bool won, Where where = Where::current());

    /// The topmost window of this class, given a moment to appear. Without one the test ends here, as a failure.
    template <class Window>
    Window& window(Where where = Where::current())
    {
        requireWindow([this] { return find<Window>() != nullptr; }, typeid(Window), where);
        return *find<Window>();
    }

private:
    Pilot(sandbox::PlayerKind accounts, const PilotOptions& options);

    void closeNotice(Where where);
    bool enterFromWorldMap(FunctionType type, Where where);
    void turnUntil(std::string_view forward, std::string_view back, const Condition& arrived, Where where);
    void beforeFrame() override;
    bool hasNewsAfterFrame(double seconds) override;

    void installHost(const PilotOptions& options);
    bool isNetworkQuiet() const;
    void awaitQuietNetwork();
    sandbox::u64 exchangesSoFar() const;
    /// Leaves what the client was sent for the runs that garble it.
    void keepWhatWasReceived();
    void reportSandboxErrors();
    void requireWindow(const Condition& isShown, const std::type_info& type, Where where);

    sandbox::Sandbox m_sandbox;
    PilotHost* m_host = nullptr;
    std::unique_ptr<engine::Application> m_application;
    bool m_keepsNotice;
    bool m_keepsReceived;
    bool m_networkHangs = false;
    sandbox::u64 m_bytesSeen = 0;
};

// A link that goes wrong in the ways a real one does: the server stops answering, closes in the middle of a frame,
// sends one byte at a time, floods the client with pushes, or refuses every new connection. The client shows that
// it reconnects, does so, and plays on; after 600 failed attempts it asks the player.

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/dialogs/QOR_ShowLoadingWindow.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/NetIds.h"
#include "Game/core/net/QOR_ClientSocket.h"
#include "Game/core/net/SocketHeartBit.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/role/RoleIds.h"
#include "Game/core/text/Texts.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Tests/Faults/common/Run.h"
#include "Tests/Faults/common/WayHome.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// Stands between the client and the sandbox, and passes on what the server says as it is told to.
class Relay {
public:
    // Apart from Refuse, the modes touch only what the server sends; the client's bytes go on to
    // the server in each of them. CutMidFrame acts once and then turns itself back to Pass.
    enum class Mode { Pass, Silent, CutMidFrame, OneByteAtATime, Refuse };

    explicit Relay(int serverPort) : m_serverPort(serverPort)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Port 0 lets the system pick a free port, which getsockname reads back below. Listening
        // starts before the thread does, so connections can queue as soon as the constructor
        // returns.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 64);
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { run(); });
    }

    ~Relay()
    {
        // The poll in run times out after 5 milliseconds, so an idle loop soon sees the flag. The
        // listener is closed after the join because the thread still polls it until then.
        m_quit = true;
        m_thread.join();
        ::close(m_listener);
    }

    int port() const { return m_port; }
    void setMode(Mode mode) { m_mode = mode; }
    int connections() const { return m_connections; }

private:
    struct Pair {
        int client = -1;
        int server = -1;
    };

    void run()
    {
        Pair pair;
        while (!m_quit) {
            std::vector<pollfd> watched{{m_listener, POLLIN, 0}};
            if (pair.client >= 0)
                watched.insert(watched.end(), {{pair.client, POLLIN, 0}, {pair.server, POLLIN, 0}});
            if (::poll(watched.data(), watched.size(), 5) <= 0)
                continue;
            // A new connection is taken first and the data waits for the next round, because
            // accept may replace the pair and the polled events would then belong to closed
            // sockets.
            if (watched[0].revents & POLLIN)
                accept(pair);
            else if (pair.client >= 0 && !pass(pair, watched[1].revents, watched[2].revents))
                closePair(pair);
        }
        closePair(pair);
    }

    void accept(Pair& pair)
    {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        // The connection is taken and closed at once, so the client sees a link that ends without
        // a byte. The count, and a pair that is still open, stay as they are.
        if (m_mode == Mode::Refuse) {
            ::close(client);
            return;
        }
        closePair(pair);
        ++m_connections;
        pair.client = client;
        pair.server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(std::uint16_t(m_serverPort)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)},
                            .sin_zero = {}};
        if (::connect(pair.server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            closePair(pair);
    }

    /// False when the pair is done.
    bool pass(Pair& pair, short fromClient, short fromServer)
    {
        char bytes[65536];
        // A hang-up leads to a read as well, so that a close is noticed even with no data waiting:
        // the read then returns 0 and the pair ends.
        if (fromClient & (POLLIN | POLLHUP)) {
            const ssize_t count = ::read(pair.client, bytes, sizeof bytes);
            if (count <= 0 || !writeAll(pair.server, bytes, std::size_t(count)))
                return false;
        }
        if (!(fromServer & (POLLIN | POLLHUP)))
            return true;
        // Read once, since the test thread may change the mode while this call runs.
        const Mode mode = m_mode;
        if (mode == Mode::Silent)
            return ::read(pair.server, bytes, sizeof bytes) > 0; // Heard, and never passed on.
        // With a size of 1 the rest stays in the socket's buffer, and the next poll reports it
        // again at once.
        const ssize_t count = ::read(pair.server, bytes, mode == Mode::OneByteAtATime ? 1 : sizeof bytes);
        if (count <= 0)
            return false;
        if (mode == Mode::CutMidFrame) {
            // Half of what was read, and at least one byte: of 40 bytes 20 go on, and a single
            // byte goes on whole. Returning to Pass before the pair closes lets the next
            // connection work.
            writeAll(pair.client, bytes, std::size_t(std::max<ssize_t>(count / 2, 1)));
            m_mode = Mode::Pass;
            return false;
        }
        if (mode == Mode::OneByteAtATime)
            std::this_thread::sleep_for(50us);
        return writeAll(pair.client, bytes, std::size_t(count));
    }

    static bool writeAll(int socket, const char* bytes, std::size_t count)
    {
        while (count > 0) {
            // send may take fewer bytes than offered, hence the loop. MSG_NOSIGNAL turns a write
            // to a closed peer into an error; otherwise SIGPIPE would by default end the test
            // process.
            const ssize_t written = ::send(socket, bytes, count, MSG_NOSIGNAL);
            if (written <= 0)
                return false;
            bytes += written;
            count -= std::size_t(written);
        }
        return true;
    }

    static void closePair(Pair& pair)
    {
        // Leaving -1 behind makes a second call do nothing, which run and accept rely on when they
        // close a pair that may be closed already.
        for (int* socket : {&pair.client, &pair.server}) {
            if (*socket >= 0)
                ::close(std::exchange(*socket, -1));
        }
    }

    int m_serverPort;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<Mode> m_mode = Mode::Pass;
    std::atomic<int> m_connections = 0;
    std::atomic<bool> m_quit = false;
    std::thread m_thread;
};

/// The pilot waits for the sandbox only on a direct link, so here frames pass in real time as well.
bool stepUntil(Pilot& player, const std::function<bool()>& condition, int frames = 6000)
{
    // The pause makes 6000 frames last at least 1.2 seconds of real time, and 60000 at least 12.
    // The condition is checked once more after the last frame.
    for (int frame = 0; frame < frames && !condition(); ++frame) {
        player.step();
        std::this_thread::sleep_for(200us);
    }
    return condition();
}

bool isReconnecting()
{
    return QOR_UserManager::getInstance()->getIsConnecting();
}

bool isPlaying()
{
    return QOR_UserManager::getInstance()->getIsLogined() && !isReconnecting() && QOR_ClientSocket::isAlive() &&
           QOR_ClientSocket::getInstance()->isConnected();
}

class Link : public testing::Test {
protected:
    Link()
        : m_trace(faults::seed(1)), m_player(Start::Veteran, {.keepReceived = false}),
          m_relay(m_player.sandbox().gamePort())
    {
        m_player.tolerateErrors();
        // From now on every link goes through the relay.
        QOR_ClientSocket::setServerPort(m_relay.port());
        m_player.sandbox().dropLink();
        expectReconnect("the first move to the relay", 0);
    }

    /// A link through the relay after the `before`th, logged in again.
    void expectReconnect(std::string_view after, int before)
    {
        m_trace.step(fmt::format("reconnecting after {}", after));
        // The count matters as well as isPlaying: right after a drop the client may not have
        // noticed yet and would still seem to play on the old link. Callers must therefore note
        // `before` ahead of the drop, or a quick reconnect would be counted already.
        EXPECT_TRUE(stepUntil(m_player, [&] { return m_relay.connections() > before && isPlaying(); }))
            << "The client did not reconnect after " << after << "\nReplay with: " << m_trace.replayCommand();
    }

    /// A request of the home screen that gets its answer.
    void expectToPlayOn(std::string_view after)
    {
        m_trace.step(fmt::format("playing on after {}", after));
        const auto replies = QOR_ClientSocket::getInstance()->getActivity().bytesReceived;
        QOR_ClientSocket::getInstance()->Send(QOR_SocketRequest(net::msg::Heartbeat), true);
        EXPECT_TRUE(
            stepUntil(m_player, [&] { return QOR_ClientSocket::getInstance()->getActivity().bytesReceived > replies; }))
            << "No answer came after " << after;
        EXPECT_GE(faults::goHome(m_player, 30), 0) << "The player could not get home after " << after;
    }

    // Members are built in this order, and the relay needs the port of the player's sandbox. On
    // the way out the relay stops first, while the player still exists.
    faults::Trace m_trace;
    Pilot m_player;
    Relay m_relay;
};

TEST_F(Link, AServerThatStopsAnsweringTrapsNobodyAndItsCloseIsReconnected)
{
    m_relay.setMode(Relay::Mode::Silent);
    enterFunction(FunctionType::Mail);
    m_player.wait(20); // The overlay of an unanswered request ends.
    EXPECT_GE(faults::goHome(m_player, 30), 0) << "The player could not get home while the server was silent";
    // Passing again before the drop, or the new link would be as silent as the old and the login
    // would get no reply.
    m_relay.setMode(Relay::Mode::Pass);
    const int before = m_relay.connections();
    m_player.sandbox().dropLink();
    expectReconnect("the silent server closed", before);
    expectToPlayOn("a silent server");
}

TEST_F(Link, ACloseInTheMiddleOfAFrameIsReconnectedAndShownMeanwhile)
{
    const int before = m_relay.connections();
    m_relay.setMode(Relay::Mode::CutMidFrame);
    m_player.sandbox().push(role::msg::Coin, std::uint32_t{123456});
    EXPECT_TRUE(stepUntil(m_player, [&] { return isReconnecting() && m_player.find<QOR_ShowLoadingWindow>(); }))
        << "The reconnect was not shown";
    expectReconnect("a close in mid-frame", before);
    expectToPlayOn("a close in mid-frame");
}

TEST_F(Link, OneByteAtATimeStillMakesWholeMessages)
{
    m_relay.setMode(Relay::Mode::OneByteAtATime);
    for (std::uint32_t coin = 1; coin <= 20; ++coin)
        m_player.sandbox().push(role::msg::Coin, coin * 1000);
    // The pushes carry 1000 to 20000 and arrive in order, so 20000 means that the last one was put
    // together from its single bytes.
    EXPECT_TRUE(stepUntil(m_player, [] { return instance<QOR_RoleData>().getCoin() == 20000; }))
        << "The last push never came whole";
    EXPECT_TRUE(isPlaying());
    m_relay.setMode(Relay::Mode::Pass);
    expectToPlayOn("single bytes");
}

TEST_F(Link, AFloodOfPushesIsTakenInAndPlayGoesOn)
{
    constexpr std::uint32_t kPushes = 5000;
    for (std::uint32_t coin = 1; coin <= kPushes; ++coin)
        m_player.sandbox().push(role::msg::Coin, coin);
    // Each push carries its own number, so a balance of 5000 marks the last one. The flood gets
    // ten times the usual number of frames.
    EXPECT_TRUE(stepUntil(
        m_player, [] { return instance<QOR_RoleData>().getCoin() == kPushes; }, 60000))
        << "The flood was not taken in";
    EXPECT_TRUE(isPlaying());
    expectToPlayOn("a flood of pushes");
}

TEST_F(Link, After600FailedAttemptsThePlayerIsAskedAndTheAnswerTriesAgain)
{
    m_relay.setMode(Relay::Mode::Refuse);
    m_player.sandbox().dropLink();
    m_trace.step("600 refused attempts");
    const std::string question = getMsg(net::text::ReconnectQuestion);
    EXPECT_TRUE(stepUntil(
        m_player, [&] { return m_player.sees(question); }, 60000))
        << "No question after 600 attempts";
    const int attempts = QOR_ClientSocket::getInstance()->getHeartBit().getReconnectCount();
    EXPECT_EQ(attempts, 600);
    m_player.step(60);
    EXPECT_EQ(QOR_ClientSocket::getInstance()->getHeartBit().getReconnectCount(), 600) << "It went on without asking";

    // Refused attempts are not counted as connections, so this number still stands where it was
    // before the drop. The relay passes again before the tap, so that the attempt it starts can
    // succeed.
    const int before = m_relay.connections();
    m_relay.setMode(Relay::Mode::Pass);
    m_player.tapText(getMsg(net::text::DialogButton));
    expectReconnect("the player's answer", before);
    expectToPlayOn("600 failed attempts");
}

} // namespace

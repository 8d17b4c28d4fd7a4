#pragma once

#include "Game/core/net/QOR_ClientSocket.h"
#include "Game/core/net/QOR_LinkDelegate.h"
#include "Game/core/net/Requests.h"
#include "Tests/Game/core/net/LoopbackPeer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

/// Stands in for the account manager and notes what it is asked to do.
struct FakeAccount : QOR_LinkDelegate {
    bool getIsLogined() const override { return loggedIn; }
    bool getIsConnecting() const override { return connecting; }
    void setIsConnecting(bool value) override { connecting = value; }
    void doSendVersion() override { ++versionsSent; }
    void doLogout() override { QOR_ClientSocket::destroyInstance(); }
    void showLinkOverlay(float) override { overlay = true; }
    void removeLinkOverlay() override { overlay = false; }
    void showLinkDialog(TextId, TextId body, TextId, std::function<void()> onTap) override
    {
        dialogs.push_back(body);
        tapDialog = std::move(onTap);
    }

    bool loggedIn = false;
    bool connecting = false;
    bool overlay = false;
    int versionsSent = 0;
    std::vector<TextId> dialogs;
    std::function<void()> tapDialog;
};

/// The real socket, pointed at a loopback peer, with frames stepped by hand.
class LinkTest : public testing::Test {
protected:
    static constexpr MessageId kHello = 1;
    static inline const Bytes kHeartbeat{0x00, 0x05, 0x00, 0x27, 0x1D};

    LinkTest()
    {
        QOR_ClientSocket::setServerIP("127.0.0.1");
        QOR_ClientSocket::setServerPort(peer.port());
        QOR_ClientSocket::setDelegate(&account);
    }

    ~LinkTest() override
    {
        QOR_ClientSocket::destroyInstance();
        QOR_ClientSocket::setDelegate(nullptr);
    }

    static QOR_ClientSocket& client() { return *QOR_ClientSocket::getInstance(); }
    static QOR_ClientSocket::Activity activity() { return client().getActivity(); }

    /// A frame, at double speed as in a fast battle.
    static void step(float seconds = 1.0f / 60) { engine::TimerOwner::advanceAll(2 * seconds, seconds); }

    /// Waits for the socket's threads; no frame passes.
    static void await(const std::function<bool()>& condition)
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    static void awaitEnd()
    {
        await([] { return !activity().isAttempting && !activity().isOpen; });
    }

    /// Opens a link and takes its first heartbeat.
    void connect()
    {
        peer.listen();
        sendRequest(kHello);
        ASSERT_TRUE(peer.accept());
        ASSERT_EQ(peer.read(5), frame(kHello));
        step();
        ASSERT_EQ(peer.read(5), kHeartbeat);
    }

    /// Returns when the client's receiver has read the bytes.
    void push(const Bytes& bytes)
    {
        const u64 total = activity().bytesReceived + bytes.size();
        ASSERT_TRUE(peer.write(bytes));
        await([&] { return activity().bytesReceived == total; });
    }

    void hangUp()
    {
        peer.hangUp();
        awaitEnd();
    }

    LoopbackPeer peer;
    FakeAccount account;
};

/*
 * Tests the test driver itself and the client socket beneath it, with the game's real networking
 * pointed at a sandbox. A receiver that answers replies with new requests makes a conversation
 * long enough to show whether settle waits for its end. Each test must aim the socket at its own
 * sandbox before sending its first request.
 */
#include "Tests/Support/pilot/Pilot.h"

#include "Engine/loop/Clock.h"
#include "Engine/loop/Rest.h"
#include "Game/core/net/QOR_ClientSocket.h"
#include "Game/core/net/QOR_MsgDeliver.h"
#include "Game/core/net/Requests.h"

#include <gtest/gtest-spi.h>

namespace {

constexpr MessageId kVersion = 12301;
constexpr MessageId kVersionReply = 12302;

/// Answers each reply with a further request, so that a pilot that stops waiting early is caught.
struct Chatterbox : QOR_MsgDeliver {
    Chatterbox() { onReply(kVersionReply, &Chatterbox::onVersionReply); }

    void onVersionReply()
    {
        // The first request comes from the test and 19 more from here, so the conversation ends at
        // exactly 20 replies.
        if (++replies < 20)
            sendRequest(kVersion, std::string("1"));
    }

    int replies = 0;
};

void aimAtSandbox(Pilot& player)
{
    QOR_ClientSocket::setServerIP("127.0.0.1");
    QOR_ClientSocket::setServerPort(player.sandbox().gamePort());
}

TEST(Pilot, SettlesAWholeConversationAndFeelsADroppedLinkInTheNextFrame)
{
    Pilot player(Start::Launch);
    aimAtSandbox(player);
    Chatterbox receiver;
    sendRequest(kVersion, std::string("1"));
    player.settle();
    EXPECT_EQ(receiver.replies, 20);

    player.wait(25);
    EXPECT_NEAR(QOR_ClientSocket::getInstance()->getServerTime(), engine::clock::now(), 1);

    player.sandbox().dropLink();
    // A single frame has to be enough for the client to notice the lost link.
    player.step();
    EXPECT_FALSE(QOR_ClientSocket::getInstance()->isConnected());
}

TEST(ClientSocket, KeepsTheLoopFromDozingOnlyWhileMessagesWait)
{
    Pilot player(Start::Launch);
    aimAtSandbox(player);
    Chatterbox receiver;
    sendRequest(kVersion, std::string("1"));
    player.settle();
    // Throws away the hurry left by the long conversation. The receiver has passed its 20 replies
    // by now and sends nothing more, so the loop below sees just its own messages: one alone
    // causes no hurry, two at once do.
    engine::rest::takeHurry();

    for (const bool isBurst : {false, true}) {
        sendRequest(kVersion, std::string("1"));
        if (isBurst)
            sendRequest(kVersion, std::string("1"));
        player.settle();
        EXPECT_EQ(engine::rest::takeHurry(), isBurst);
    }
}

TEST(Pilot, ASandboxErrorFailsTheJourney)
{
    Pilot player(Start::Launch);
    aimAtSandbox(player);
    sendRequest(kVersion, std::string("1"), u8{0});
    // The extra byte makes the server record an error, which settle turns into a test failure. The
    // macro catches that failure, so this test passes only if it occurs.
    EXPECT_NONFATAL_FAILURE(player.settle(), "left over");
}

} // namespace

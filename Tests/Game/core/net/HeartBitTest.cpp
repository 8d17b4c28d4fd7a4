/*
 * Tests the heartbeat that runs with the client socket: its beats, the server clock set by the
 * replies, reopening a lost link, and the end that a kick brings. Tests step real seconds by hand
 * and count beats and attempts through the socket's activity numbers. The fake account supplies
 * the login and reconnect flags that steer the behaviour, and records the dialogs whose tap leads
 * on.
 */
#include "Engine/loop/Rest.h"
#include "Game/core/net/SocketHeartBit.h"
#include "Tests/Game/core/net/LinkTest.h"

#include <limits>

namespace {

using testing::ElementsAre;

// Its payload is the server's time in seconds, as four bytes with the highest first.
constexpr MessageId kReply = 10014;
constexpr MessageId kKick = 10007;

class HeartBit : public LinkTest {
protected:
    static int attempts() { return client().getHeartBit().getReconnectCount(); }

    /// Lets attempts fail until a dialog comes, and counts them.
    u64 failUntilAsked()
    {
        const u64 first = activity().linkNumber;
        // Each round lets one attempt end and then passes a second for the next to begin. The
        // bound of 1000 stops the loop if no dialog ever comes.
        for (account.dialogs.clear(); account.dialogs.empty() && activity().linkNumber - first < 1000; step(1))
            awaitEnd();
        return activity().linkNumber - first;
    }
};

TEST_F(HeartBit, BeatsEveryTenRealSecondsButNotDuringAReconnect)
{
    connect();
    const auto beatsIn = [](float seconds) {
        const u64 before = activity().bytesQueued;
        step(seconds);
        // Valid only while nothing but heartbeats is queued, as the bytes are divided by the size
        // of one.
        return (activity().bytesQueued - before) / kHeartbeat.size();
    };
    EXPECT_EQ(beatsIn(9.9f), 0u);
    EXPECT_EQ(beatsIn(0.2f), 1u);
    // The interval starts anew at the frame that sent the beat: it came at 10.1 seconds, so 9.9
    // more are not enough. The step also advances game time twice as fast, which must not count.
    EXPECT_EQ(beatsIn(9.9f), 0u);

    account.connecting = true;
    EXPECT_EQ(beatsIn(30), 0u);
    account.connecting = false;
    // After 30 seconds of silence one overdue beat goes out, not three.
    EXPECT_EQ(beatsIn(0.01f), 1u);
}

TEST_F(HeartBit, AsksForTheFrameOfItsNextBeatWhileTheLinkIsOpen)
{
    constexpr float kNone = std::numeric_limits<float>::infinity();
    // Taking the value also resets it, so this discards what earlier frames asked for.
    engine::rest::takeHurryWithin();
    step();
    EXPECT_EQ(engine::rest::takeHurryWithin(), kNone);
    connect();
    engine::rest::takeHurryWithin();
    step(4);
    EXPECT_NEAR(engine::rest::takeHurryWithin(), 6, 0.01f);
    hangUp();
    step();
    EXPECT_EQ(engine::rest::takeHurryWithin(), kNone);
}

TEST_F(HeartBit, TheClockStartsWithTheFirstReplyAndRunsInRealTime)
{
    connect();
    step(3);
    EXPECT_EQ(serverTime(), 0u);

    push(frame(kReply, {0, 0, 0x03, 0xE8}));
    // Real time after the reply is 0.4, 0.8, 1.2 and 1.6 seconds, so the clock turns to 1001 at
    // the third step. Game time would already turn it at the second.
    for (const u32 expected : {1000, 1000, 1001, 1001}) {
        step(0.4f);
        EXPECT_EQ(serverTime(), expected);
    }

    // A time of zero or a payload too short for one leaves the clock alone, yet still proves the
    // link alive and resets the attempt count.
    for (const Bytes& noTime : {Bytes{0, 0, 0, 0}, Bytes{1, 2}}) {
        client().getHeartBit().setReconnectCount(5);
        push(frame(kReply, noTime));
        step();
        EXPECT_EQ(serverTime(), 1001u);
        EXPECT_EQ(attempts(), 0);
    }
    step(2.5f);
    EXPECT_EQ(serverTime(), 1004u);
    EXPECT_EQ(account.versionsSent, 0);
}

TEST_F(HeartBit, ALostLinkIsReopenedAndLoggedInAgain)
{
    connect();
    account.loggedIn = true;
    hangUp();
    step();
    EXPECT_TRUE(account.connecting);
    EXPECT_FALSE(account.overlay);

    // No request was made: being logged in is enough to reopen the link. The version is sent once
    // the first reply arrives.
    ASSERT_TRUE(peer.accept());
    EXPECT_EQ(peer.read(5), kHeartbeat);
    push(frame(kReply, {0, 0, 0, 1}));
    step();
    EXPECT_EQ(account.versionsSent, 1);
    EXPECT_EQ(attempts(), 0);
}

TEST_F(HeartBit, FailingAttemptsPauseAndLetNoOtherRequestOpenALink)
{
    client();
    account.loggedIn = true;
    step();
    awaitEnd();
    step();
    EXPECT_TRUE(account.overlay);

    sendRequest(kHello);
    // The request alone must not open a link during the pause between attempts; the second that
    // follows does.
    step();
    EXPECT_FALSE(activity().hasLink);
    step(1);
    EXPECT_TRUE(activity().hasLink);
}

TEST_F(HeartBit, AsksAfter600AttemptsAndAgainAfter120More)
{
    account.loggedIn = true;
    EXPECT_EQ(failUntilAsked(), 600u);
    step(60);
    EXPECT_THAT(account.dialogs, ElementsAre(13102));
    EXPECT_FALSE(activity().hasLink);

    account.tapDialog();
    EXPECT_TRUE(activity().hasLink);
    EXPECT_EQ(failUntilAsked(), 120u);

    // The dialog's callback outlives the socket here, and tapping it must not bring a new one into
    // being.
    QOR_ClientSocket::destroyInstance();
    account.tapDialog();
    EXPECT_FALSE(QOR_ClientSocket::isAlive());
}

TEST_F(HeartBit, AKickNamesItsReasonEndsTheLinkAndLeadsToTheLogout)
{
    // The third reason and a kick without any payload share one text.
    const std::pair<Bytes, TextId> kReasons[] = {{{1}, 13104}, {{2}, 13105}, {{3}, 13106}, {{}, 13106}};
    for (const auto& [reason, text] : kReasons) {
        connect();
        account.loggedIn = account.overlay = true;
        push(frame(kKick, reason));
        step();
        EXPECT_THAT(std::exchange(account.dialogs, {}), ElementsAre(text));
        EXPECT_FALSE(account.overlay);
        EXPECT_EQ(peer.read(1), Bytes{});

        // Longer than a beat's interval, and the account still counts as logged in, yet a kicked
        // link must stay closed.
        step(11);
        EXPECT_FALSE(activity().hasLink);
        account.tapDialog();
        EXPECT_FALSE(QOR_ClientSocket::isAlive());
        account.loggedIn = false;
    }
}

TEST_F(HeartBit, AKickBehindOtherMessagesSurvivesADueHeartbeatAndTheClose)
{
    connect();
    account.loggedIn = true;
    const u64 link = activity().linkNumber;
    // One message is delivered per frame, so the kick still waits behind the replies when the beat
    // falls due and the link closes. It must be heard before any reconnect starts, hence the
    // unchanged link number.
    push(frame(kReply) + frame(kReply) + frame(kReply) + frame(kKick, {1}));
    step(11);
    hangUp();
    for (int i = 0; i < 5; ++i)
        step(11);
    EXPECT_THAT(account.dialogs, ElementsAre(13104));
    EXPECT_EQ(activity().linkNumber, link);
}

} // namespace

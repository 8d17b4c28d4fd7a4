/*
 * Tests the client socket against a real loopback peer: how bytes become frames, how frames reach
 * receivers, and how links open, fail and end. The peer writes raw bytes, the socket's threads
 * read them, and stepping a frame hands one queued delivery to one receiver. Receivers note what
 * they hear in the fixture's list, which the tests compare and empty. As the threads run on their
 * own, tests wait on activity counters or on the number of open descriptors before they judge.
 */
#include "Engine/loop/Wake.h"
#include "Game/core/net/QOR_MsgDeliver.h"
#include "Tests/Game/core/net/LinkTest.h"

#include <fmt/format.h>

#include <atomic>
#include <ctime>
#include <filesystem>

namespace {

using testing::ElementsAre;

/// Hands each message that it hears to `handler`, with its id.
struct Receiver : QOR_MsgDeliver {
    explicit Receiver(std::function<void(MessageId, QOR_MsgBuffer&)> handler) : handler(std::move(handler)) {}

    // Registers one handler per id, in the order given. The id travels as a template argument
    // because a handler receives only the buffer.
    template <MessageId... Ids>
    void listen()
    {
        (onReply(Ids, &Receiver::hear<Ids>), ...);
    }
    template <MessageId Id>
    void hear(QOR_MsgBuffer& buffer)
    {
        handler(Id, buffer);
    }

    std::function<void(MessageId, QOR_MsgBuffer&)> handler;
};

class ClientSocket : public LinkTest {
protected:
    /// Notes each delivery as "<name> <id> <first byte>/<payload size>", and checks that the copy begins with the
    /// frame's length less 2.
    Receiver receiver(char name)
    {
        return Receiver([this, name](MessageId id, QOR_MsgBuffer& buffer) {
            // Read before next moves the position, so it is the payload's full size. A frame of id
            // 300 with three payload bytes is 8 bytes long, its copy begins with 6, and 3 bytes
            // remain here. With an empty payload next yields 0.
            const std::size_t size = buffer.remaining();
            const std::vector<u8>& bytes = buffer.bytes();
            EXPECT_EQ(bytes.size() - 2, std::size_t(bytes.at(0) << 8 | bytes.at(1))) << name << ' ' << id;
            seen.push_back(fmt::format("{} {} {}/{}", name, id, buffer.next<u8>(), size));
        });
    }

    static void deliverAll()
    {
        while (activity().deliveriesQueued > 0)
            step();
    }

    // The listing itself may hold a descriptor, but it does so on each call, so counts can be
    // compared with one another.
    static auto openDescriptors() { return std::ranges::distance(std::filesystem::directory_iterator("/dev/fd")); }

    std::vector<std::string> seen;
};

TEST_F(ClientSocket, FramesSurviveASplitAtEveryByte)
{
    Receiver a = receiver('a');
    a.listen<300, 301>();
    connect();

    // Between the two lie a frame nobody wants and one too short to hold an id.
    const Bytes stream = frame(300, {7, 8, 9}) + frame(999, {1}) + Bytes{0, 4, 0, 1} + frame(301);
    // The stream has 8 + 6 + 4 + 5 = 23 bytes and is cut before each of them, beginning with an
    // empty first part. The step in between lets a frame pass while the rest is still to come.
    for (auto cut = stream.begin(); cut != stream.end(); ++cut) {
        push({stream.begin(), cut});
        step();
        push({cut, stream.end()});
        deliverAll();
        EXPECT_THAT(std::exchange(seen, {}), ElementsAre("a 300 7/3", "a 301 0/0")) << cut - stream.begin();
    }
}

TEST_F(ClientSocket, TheLongestFrameTravelsBothWaysAndALongerOneIsRefused)
{
    Receiver a = receiver('a');
    a.listen<300>();
    connect();
    // The length field has 16 bits, so 65535 is the limit: 5 bytes of header, 2 for the string's
    // length (0xFFF8 is 65528) and 65528 characters. One character more must be refused without
    // harming the link or the request after it.
    const Bytes longest = frame(300, Bytes{0xFF, 0xF8} + Bytes(65528, 'x'));

    sendRequest(300, std::string(65529, 'x'));
    sendRequest(300, std::string(65528, 'x'));
    EXPECT_EQ(peer.read(65535), longest);

    push(longest);
    step();
    EXPECT_THAT(seen, ElementsAre("a 300 255/65530"));
}

TEST_F(ClientSocket, DeliversOncePerFrameInTheOrderOfRegistering)
{
    Receiver a = receiver('a');
    Receiver b = receiver('b');
    // Registered ahead of a though constructed later, since only registration counts. The repeated
    // listen must neither add a second delivery nor move b to the back.
    b.listen<300>();
    a.listen<300>();
    b.listen<300>();
    connect();

    push(frame(300, {1}) + frame(300, {2}));
    for (const char* expected : {"b 300 1/1", "a 300 1/1", "b 300 2/1", "a 300 2/1"}) {
        step();
        EXPECT_THAT(std::exchange(seen, {}), ElementsAre(expected));
    }
    EXPECT_EQ(activity().deliveriesQueued, 0u);
}

TEST_F(ClientSocket, UnregisteringOrGoingPurgesOnlyThatReceiversQueue)
{
    Receiver a = receiver('a');
    Receiver b = receiver('b');
    auto gone = std::make_unique<Receiver>([](MessageId, QOR_MsgBuffer&) { ADD_FAILURE(); });
    a.listen<300>();
    b.listen<300, 301>();
    gone->listen<300, 301>();
    connect();

    push(frame(300, {1}) + frame(301, {2}) + frame(300, {3}));
    step();
    // By now the step has queued all three frames for their receivers and delivered the first to
    // a. Unregistering drops b's queued copies of frames 1 and 3, and listening again does not
    // bring them back, while its 301 stays.
    b.msgUnRegister(300);
    b.listen<300>();
    gone.reset();
    deliverAll();
    EXPECT_THAT(seen, ElementsAre("a 300 1/1", "b 301 2/1", "a 300 3/1"));
}

/// A reply record of two numbers.
struct Sample {
    u8 count = 0;
    u16 tail = 0;
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(count, tail); }
};

/// Names one handler of each kind; the base's `refresh` stands for a window's `dirtyWindow`.
struct Refreshing {
    virtual ~Refreshing() = default;
    void refresh() { seen->push_back("refresh"); }
    std::vector<std::string>* seen = nullptr;
};

struct Replies : Refreshing, QOR_MsgDeliver {
    explicit Replies(std::vector<std::string>& log)
    {
        seen = &log;
        onReply(300, &Replies::onRecord);
        onReply(301, &Replies::onBuffer);
        onReply(302, &Replies::refresh);
        // Naming another handler keeps the first one's place in the socket's order.
        onReply(300, &Replies::onRecordAgain);
    }
    void onRecord(const Sample&) { seen->push_back("first"); }
    void onRecordAgain(const Sample& sample)
    {
        seen->push_back(fmt::format("record {} {}", sample.count, sample.tail));
    }
    void onBuffer(QOR_MsgBuffer& buffer) { seen->push_back(fmt::format("buffer {}", buffer.remaining())); }
};

TEST_F(ClientSocket, EachReplyGoesToTheHandlerNamedForItAndAShortRecordKeepsItsDefaults)
{
    Receiver before = receiver('a');
    before.listen<300>();
    Replies replies(seen);
    connect();

    // The first record reads 4 and then 0, 9 as a big-endian 9. The second ends after its first
    // byte, so tail keeps its default of 0.
    push(frame(300, {4, 0, 9}) + frame(300, {7}) + frame(301, {1, 2}) + frame(302));
    deliverAll();
    EXPECT_THAT(seen, ElementsAre("a 300 4/3", "record 4 9", "a 300 7/1", "record 7 0", "buffer 2", "refresh"));

    seen.clear();
    replies.msgUnRegister(301);
    push(frame(301, {1}) + frame(302));
    deliverAll();
    EXPECT_THAT(seen, ElementsAre("refresh"));
}

TEST_F(ClientSocket, ABrokenStreamLosesTheLinkAfterItsWholeFramesAndTheNextRequestReconnects)
{
    Receiver a = receiver('a');
    a.listen<300>();
    connect();

    // Five ways for a stream to end: cleanly, inside the length field, and inside a frame that
    // announces 9 bytes but brings 6. Lengths of 0 and 1 cannot even cover the length field, so
    // there the client has to end the link itself while the peer stays.
    const struct {
        Bytes tail;
        bool peerCloses;
    } kEnds[] = {{{}, true}, {{0}, true}, {{0, 9, 0, 1, 44, 5}, true}, {{0, 0}, false}, {{0, 1}, false}};
    for (const auto& [tail, peerCloses] : kEnds) {
        // Set by hand so that the check below shows the link's end removing it.
        account.overlay = true;
        push(frame(300, {1}) + tail);
        if (peerCloses)
            peer.hangUp();
        awaitEnd();
        deliverAll();
        EXPECT_THAT(std::exchange(seen, {}), ElementsAre("a 300 1/1"));
        EXPECT_FALSE(client().isConnected());
        EXPECT_FALSE(account.overlay);

        sendRequest(kHello);
        ASSERT_TRUE(peer.accept());
        EXPECT_EQ(peer.read(5), frame(kHello));
    }
}

TEST_F(ClientSocket, AFailedAttemptDropsItsRequestsAndClosesOnlyItsOwnDescriptor)
{
    const auto descriptors = openDescriptors();
    // The first name cannot be resolved; at the second address nobody listens yet. That covers a
    // failure before and after an address is known.
    for (const char* host : {"::no such host::", "127.0.0.1"}) {
        QOR_ClientSocket::setServerIP(host);
        account.connecting = true;
        // Forced, because an ordinary request does not pass while the account is reconnecting.
        sendForcedRequest(300);
        awaitEnd();
        step();
        EXPECT_FALSE(account.connecting) << host;
        await([&] { return openDescriptors() == descriptors; });
    }
    // Expects kHello as the first bytes, so a request kept from the failed attempts would show up
    // here.
    connect();
}

TEST_F(ClientSocket, RequestsWaitForAServerToBeChosen)
{
    peer.listen();
    QOR_ClientSocket::setServerIP("");
    sendRequest(300, u8(1));
    step();
    QOR_ClientSocket::setServerIP("localhost");
    step();
    ASSERT_TRUE(peer.accept());
    EXPECT_EQ(peer.read(6), frame(300, {1}));
}

TEST_F(ClientSocket, OnlyForcedRequestsPassDuringAReconnect)
{
    connect();
    account.connecting = true;
    sendRequest(300);
    // The peer's first bytes must be this frame, so the plain request before it was dropped and
    // not merely delayed.
    sendForcedRequest(301, u16(2));
    EXPECT_EQ(peer.read(7), frame(301, {0, 2}));
}

TEST_F(ClientSocket, CanBeDestroyedInsideADeliveryAndRecreatedUnderTraffic)
{
    peer.listen();
    const auto descriptors = openDescriptors();
    Receiver leaver([this](MessageId, QOR_MsgBuffer& buffer) {
        // Destroys the socket from within its own delivery. The buffer is read afterwards, so it
        // must outlive the socket that handed it over.
        QOR_ClientSocket::destroyInstance();
        seen.push_back(std::to_string(buffer.next<u8>()));
    });

    for (u8 round = 0; round < 30; ++round) {
        leaver.listen<300>();
        for (int i = 0; i < 50; ++i)
            sendRequest(kHello, std::string(500, 'x'));
        ASSERT_TRUE(peer.accept());
        // Writes until the client's end closes and a write fails. The thread is joined at the end
        // of each round, so a socket that stayed open would hang the test here.
        const std::jthread flood([&] {
            while (peer.write(frame(300, {round}))) {
            }
        });
        await([] {
            step();
            return !QOR_ClientSocket::isAlive();
        });
        EXPECT_THAT(std::exchange(seen, {}), ElementsAre(std::to_string(round)));
    }
    peer.hangUp();
    await([&] { return openDescriptors() == descriptors; });
}

TEST_F(ClientSocket, DestroyingAbortsAnAttemptThatHangs)
{
    // With the backlog full, the peer answers no further caller.
    peer.listen(0);
    const auto descriptors = openDescriptors();
    // Takes the only place in the backlog, so this link opens although the peer never accepts it.
    // The next attempt then hangs.
    sendRequest(kHello);
    await([] { return activity().isOpen; });
    QOR_ClientSocket::destroyInstance();
    await([&] { return openDescriptors() == descriptors; });

    sendRequest(kHello);
    // Waits until the attempt holds a descriptor, so that destroying hits it midway and not before
    // it began.
    await([&] { return openDescriptors() > descriptors; });
    QOR_ClientSocket::destroyInstance();
    await([&] { return openDescriptors() == descriptors; });
}

TEST_F(ClientSocket, TheLinkWakesTheLoopWhenItOpensWhenAWholeFrameComesAndWhenItEnds)
{
    std::atomic<int> wakes = 0;
    // Atomic because the socket's threads may call the waker while the test reads the count.
    engine::loop::setWaker([&] { ++wakes; });
    connect();
    EXPECT_EQ(wakes, 1);
    const Bytes hello = frame(kHello);
    push({hello.begin(), hello.begin() + 3});
    // Gives a wrong wake time to show itself: three of the frame's five bytes must not count as a
    // message.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(wakes, 1);
    push({hello.begin() + 3, hello.end()});
    await([&] { return wakes == 2; });
    hangUp();
    await([&] { return wakes == 3; });
    // The waker refers to the local counter, so it must be taken away before the test returns.
    engine::loop::setWaker({});
}

TEST_F(ClientSocket, AnIdleOrHalfFedLinkUsesNoProcessorTime)
{
    connect();
    for (const Bytes& fed : {Bytes{}, Bytes{0, 9, 0}}) {
        push(fed);
        const std::clock_t before = std::clock();
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        // std::clock counts the processor time of the whole process, threads included. A loop that
        // spins would use about 250 ms here; the limit is 20 ms.
        EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 50);
    }
}

} // namespace

/*
 * Carries requests out to the server and received messages in to their receivers. Send puts
 * finished frames in m_unsent, and connectWhenAddressed passes them to the Connection once a host
 * is set. In the other direction a timer runs dispatchResponseCallbacks, which collects the frames
 * that have come, gives each registered receiver its own copy in m_responses, and delivers one
 * copy per run. Registrations hold bare pointers, so a receiver has to be unregistered before it
 * dies.
 */
#include "Game/core/net/QOR_ClientSocket.h"

#include "Engine/base/Immortal.h"
#include "Engine/base/Log.h"
#include "Engine/loop/Rest.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/net/Connection.h"
#include "Game/core/net/NetIds.h"
#include "Game/core/net/QOR_LinkDelegate.h"
#include "Game/core/net/QOR_MsgDeliver.h"
#include "Game/core/net/SocketHeartBit.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// The length prefix of a frame has 16 bits, so 65535 bytes, prefix included, is the most it can
// express.
constexpr std::size_t kLongestFrame = std::numeric_limits<u16>::max();

// Kept apart from the socket, so that logging out and creating a new instance neither forgets the
// address nor restarts linkNumber.
struct ProcessState {
    std::string host;
    int port = 0;
    QOR_LinkDelegate* delegate = nullptr;
    u64 linkNumber = 0;
};

ProcessState& process()
{
    static engine::Immortal<ProcessState> state;
    return *state;
}

// The predicate keeps a reference to the receiver, so use it up while the receiver exists.
// Receivers are matched by address: two objects of one class are two registrations.
auto isFor(MessageId id, const QOR_MsgDeliver& receiver)
{
    return [id, &receiver](const SocketCallback& callback) { return callback.id == id && callback.owner == &receiver; };
}

} // namespace

QOR_ClientSocket* QOR_ClientSocket::getInstance()
{
    return QOR_Singleton<QOR_ClientSocket>::getInstance();
}

void QOR_ClientSocket::destroyInstance()
{
    QOR_Singleton<QOR_ClientSocket>::destroyInstance();
}

bool QOR_ClientSocket::isAlive()
{
    return instanceIfAlive<QOR_ClientSocket>() != nullptr;
}

void QOR_ClientSocket::setServerIP(std::string host)
{
    process().host = std::move(host);
}

void QOR_ClientSocket::setServerPort(int port)
{
    process().port = port;
}

const std::string& QOR_ClientSocket::getServerIP()
{
    return process().host;
}

int QOR_ClientSocket::getServerPort()
{
    return process().port;
}

void QOR_ClientSocket::setDelegate(QOR_LinkDelegate* delegate)
{
    process().delegate = delegate;
}

QOR_LinkDelegate* QOR_ClientSocket::getDelegate()
{
    return process().delegate;
}

QOR_ClientSocket::QOR_ClientSocket()
{
    // Started first, so that the heartbeat learns of a lost link in the same frame. The link wakes the loop for its
    // news, so this asks for no frames of its own.
    startTimer(&QOR_ClientSocket::dispatchResponseCallbacks, engine::Timing::everyFrame().unscaled().passively());
    m_heartBit = std::make_unique<SocketHeartBit>(*this);
}

// The heartbeat was given a reference to this socket. As the first member declared it would
// otherwise be destroyed last, after the queues and the connection, so it goes first by hand.
QOR_ClientSocket::~QOR_ClientSocket()
{
    m_heartBit.reset();
    closeLink();
}

// True means that the frame was accepted, not that it was written: without a host it stays in
// m_unsent until one is set.
bool QOR_ClientSocket::Send(QOR_SocketRequest request, bool force)
{
    if (!force && getDelegate() && getDelegate()->getIsConnecting())
        return false;
    // The reference points into request, which is this function's own copy and lives until the
    // frame has been copied to m_unsent.
    const std::vector<u8>& frame = request.finish();
    if (frame.size() > kLongestFrame) {
        engine::log::error("Request {} is too long to send: {} bytes", request.getId(), frame.size());
        return false;
    }
    m_unsent.push_back(frame);
    connectWhenAddressed();
    return true;
}

void QOR_ClientSocket::SendDisconnection()
{
    Send(QOR_SocketRequest(net::msg::Disconnect), false);
}

// The address is read only when a link is created. Setting another one while a link exists takes
// effect with the next link.
void QOR_ClientSocket::connectWhenAddressed()
{
    if (m_unsent.empty() || getServerIP().empty())
        return;
    if (!m_connection) {
        m_connection = std::make_unique<Connection>(getServerIP(), getServerPort());
        ++process().linkNumber;
    }
    // Taking the list out leaves m_unsent empty, so that the next run doesn't send the same frames
    // again.
    for (std::vector<u8>& frame : std::exchange(m_unsent, {}))
        m_connection->send(std::move(frame));
}

// Leaves m_responses alone, so messages that came before the end are still delivered. Clearing the
// delegate's flag lets unforced requests through again.
void QOR_ClientSocket::closeLink()
{
    m_connection.reset();
    m_unsent.clear();
    m_connected = false;
    if (getDelegate())
        getDelegate()->setIsConnecting(false);
}

void QOR_ClientSocket::dispatchResponseCallbacks()
{
    // Sends what was queued before the host was known, without waiting for another Send.
    connectWhenAddressed();
    collectNews();
    if (m_responses.empty())
        return;
    // The response is moved out and popped before delivery. A handler may then unregister itself,
    // or clear the queue, without destroying the buffer it is reading.
    QOR_SocketResponse response = std::move(m_responses.front());
    m_responses.pop_front();
    // The timer asks for no frames of its own, so a backlog has to make itself known to the loop.
    if (!m_responses.empty())
        engine::rest::hurry();
    // Nothing may follow this call: the receiver can destroy the socket.
    response.callback.owner->deliver(response.callback.id, response.buffer);
}

void QOR_ClientSocket::collectNews()
{
    if (!m_connection)
        return;
    auto [frames, status] = m_connection->takeNews();
    // Frames are queued before the status is acted on, so the last messages of a link that broke
    // still reach their receivers.
    for (Connection::Frame& frame : frames)
        queueResponses(std::move(frame));

    m_connected = status == Connection::Status::Open;
    // Or-ed in, so that a loss stays noted over later runs until takeLostFlag collects it.
    m_lost |= status == Connection::Status::Lost;
    if (status == Connection::Status::Lost || status == Connection::Status::Failed)
        closeLink();
}

// Receivers are matched on arrival: a message that nobody is registered for is dropped, and
// registering later doesn't bring it back.
void QOR_ClientSocket::queueResponses(std::vector<u8> frame)
{
    // A receiver's copy begins with the frame's length less the two bytes that count it.
    if (frame.size() >= 2) {
        // A frame of 260 bytes counts 258, which is stored as 1 and 2.
        const std::size_t counted = frame.size() - 2;
        frame[0] = static_cast<u8>(counted >> 8);
        frame[1] = static_cast<u8>(counted);
    }
    QOR_MsgBuffer buffer(std::move(frame));
    buffer.skip<u16, u8>(); // The length and the flag.
    MessageId id = 0;
    // A frame too short to hold an id ends here. Otherwise the read position now stands behind the
    // id, and each copy below inherits it.
    if (!buffer.readFields(id))
        return;
    for (const SocketCallback& callback : m_callbacks) {
        if (callback.id == id)
            m_responses.push_back({callback, buffer});
    }
}

// A repeated registration is ignored, which keeps the receiver's place and prevents double
// delivery.
void QOR_ClientSocket::registerResponseObject(MessageId id, QOR_MsgDeliver& receiver)
{
    if (!isRegistered(id, receiver))
        m_callbacks.push_back({id, &receiver});
}

// Both lists must be purged together: a response left in the queue would be delivered through a
// pointer to a receiver that may be gone.
template <class Matches>
void QOR_ClientSocket::unregisterIf(Matches matches)
{
    std::erase_if(m_callbacks, matches);
    std::erase_if(m_responses, [&](const QOR_SocketResponse& response) { return matches(response.callback); });
}

void QOR_ClientSocket::unregisterResponseObject(MessageId id, const QOR_MsgDeliver& receiver)
{
    unregisterIf(isFor(id, receiver));
}

void QOR_ClientSocket::unregisterResponseObjects(const QOR_MsgDeliver& receiver)
{
    unregisterIf([&](const SocketCallback& callback) { return callback.owner == &receiver; });
}

void QOR_ClientSocket::clearResponseObjects()
{
    m_callbacks.clear();
    m_responses.clear();
}

bool QOR_ClientSocket::isRegistered(MessageId id, const QOR_MsgDeliver& receiver) const
{
    return std::ranges::any_of(m_callbacks, isFor(id, receiver));
}

bool QOR_ClientSocket::hasReceiver(MessageId id) const
{
    return std::ranges::any_of(m_callbacks, [id](const SocketCallback& callback) { return callback.id == id; });
}

bool QOR_ClientSocket::isDeliveryQueued(MessageId id) const
{
    return std::ranges::any_of(m_responses,
                               [id](const QOR_SocketResponse& response) { return response.callback.id == id; });
}

bool QOR_ClientSocket::takeLostFlag()
{
    return std::exchange(m_lost, false);
}

u32 QOR_ClientSocket::getServerTime() const
{
    return m_heartBit->getServerTime();
}

// Frames not yet taken from the connection count as one delivery each, whatever number of
// receivers they turn out to have: 2 queued responses and 3 waiting frames give 5.
QOR_ClientSocket::Activity QOR_ClientSocket::getActivity() const
{
    Activity activity{.linkNumber = process().linkNumber, .deliveriesQueued = m_responses.size()};
    if (!m_connection)
        return activity;
    const Connection::Progress progress = m_connection->progress();
    activity.hasLink = true;
    activity.isAttempting = progress.status == Connection::Status::Connecting;
    activity.isOpen = progress.status == Connection::Status::Open;
    activity.bytesQueued = progress.bytesQueued;
    activity.bytesReceived = progress.bytesReceived;
    activity.deliveriesQueued += progress.framesWaiting;
    return activity;
}

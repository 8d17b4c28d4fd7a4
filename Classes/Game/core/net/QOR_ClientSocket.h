#pragma once

#include "Engine/loop/Timers.h"
#include "Game/core/net/QOR_SocketRequest.h"
#include "Game/core/net/QOR_SocketResponse.h"

#include <deque>
#include <memory>

class Connection;
class QOR_LinkDelegate;
class SocketHeartBit;

/// The client's one connection to the game server. It connects at the first request and hands each message to the
/// receivers registered for its id, one delivery per frame. Main thread only: the threads are the `Connection`'s.
class QOR_ClientSocket : public engine::TimerOwner {
public:
    /// What is under way, for whoever wants to wait until the client is at rest.
    struct Activity {
        bool hasLink = false;      ///< An attempt or a link exists, or has ended and the next frame will notice.
        bool isAttempting = false; ///< It is still resolving or connecting.
        bool isOpen = false;
        u64 linkNumber = 0; ///< Counts the attempts of the whole process.
        u64 bytesQueued = 0;
        u64 bytesReceived = 0;
        std::size_t deliveriesQueued = 0; ///< Includes frames that have not yet been matched with their receivers.
    };

    static QOR_ClientSocket* getInstance();
    /// Ends the link and every registration at once. Safe from inside a delivery.
    static void destroyInstance();
    static bool isAlive();

    // The address and the delegate outlive the instance.
    static void setServerIP(std::string host);
    static void setServerPort(int port);
    static const std::string& getServerIP();
    static int getServerPort();
    /// Without a delegate nothing reconnects and nothing is shown.
    static void setDelegate(QOR_LinkDelegate* delegate);
    static QOR_LinkDelegate* getDelegate();

    QOR_ClientSocket();
    ~QOR_ClientSocket();

    /// Queues the request, connecting first when there is no link. False when it is dropped: it is unforced and a
    /// reconnect runs, or it is too long for a frame.
    bool Send(QOR_SocketRequest request, bool force);
    void SendDisconnection();
    /// Ends the link on purpose, which does not count as losing it.
    void closeLink();

    void registerResponseObject(MessageId id, QOR_MsgDeliver& receiver);
    void unregisterResponseObject(MessageId id, const QOR_MsgDeliver& receiver);
    void unregisterResponseObjects(const QOR_MsgDeliver& receiver);
    void clearResponseObjects();
    bool isRegistered(MessageId id, const QOR_MsgDeliver& receiver) const;
    bool isDeliveryQueued(MessageId id) const;
    /// Whether anything would receive a message of this id.
    bool hasReceiver(MessageId id) const;

    /// As of the start of this frame.
    bool isConnected() const { return m_connected; }
    /// True once for each link that was lost.
    bool takeLostFlag();

    u32 getServerTime() const;
    SocketHeartBit& getHeartBit() const { return *m_heartBit; }
    Activity getActivity() const;

private:
    void dispatchResponseCallbacks();
    void connectWhenAddressed();
    void collectNews();
    void queueResponses(std::vector<u8> frame);
    template <class Matches>
    void unregisterIf(Matches matches);

    std::unique_ptr<SocketHeartBit> m_heartBit;
    std::unique_ptr<Connection> m_connection;
    std::vector<std::vector<u8>> m_unsent; ///< Frames that wait for a server to be chosen.
    std::vector<SocketCallback> m_callbacks;
    std::deque<QOR_SocketResponse> m_responses;
    bool m_connected = false;
    bool m_lost = false;
};

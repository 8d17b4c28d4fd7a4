#pragma once

#include "Engine/base/Tracked.h"
#include "Engine/loop/Timers.h"
#include "Game/core/net/QOR_MsgDeliver.h"

class QOR_ClientSocket;
class QOR_LinkDelegate;

/// Keeps the link alive and the server's clock running, reconnects a logged-in player, and handles the kick.
class SocketHeartBit : public QOR_MsgDeliver, public engine::TimerOwner, public engine::Tracked {
public:
    explicit SocketHeartBit(QOR_ClientSocket& socket);

    u32 getServerTime() const { return m_serverTime; }
    /// The attempts since the last heartbeat reply.
    int getReconnectCount() const { return m_reconnectCount; }
    void setReconnectCount(int count) { m_reconnectCount = count; }

private:
    static constexpr float kInterval = 10;

    void Tick(float seconds);
    void advanceClock(float seconds);
    void reconnect(QOR_LinkDelegate& delegate);
    void send_account_heart();
    void onReconnectClicked();
    void onHeartbeatReply(QOR_MsgBuffer& reply);
    void onKick(QOR_MsgBuffer& push);

    QOR_ClientSocket& m_socket;
    u32 m_serverTime = 0;
    float m_fraction = 0;
    float m_sinceHeartbeat = kInterval;
    int m_reconnectCount = 0;
    bool m_kicked = false;
};

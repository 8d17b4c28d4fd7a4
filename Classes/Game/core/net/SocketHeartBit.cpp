#include "Game/core/net/SocketHeartBit.h"

#include "Engine/loop/Rest.h"
#include "Game/core/net/NetIds.h"
#include "Game/core/net/QOR_ClientSocket.h"
#include "Game/core/net/QOR_LinkDelegate.h"

namespace {

constexpr int kAttemptsBeforeAsking = 600;
constexpr int kAttemptsAfterAsking = 120;
constexpr float kPauseBetweenAttempts = 0.25f;
constexpr float kOverlaySeconds = 15;

TextId textForKick(u8 reason)
{
    switch (reason) {
    case 1: return net::text::KickedByOtherLogin;
    case 2: return net::text::KickedForMaintenance;
    default: return net::text::Kicked;
    }
}

} // namespace

SocketHeartBit::SocketHeartBit(QOR_ClientSocket& socket) : m_socket(socket)
{
    // A battle at double speed must not speed up the server's clock. The link's news wakes the loop, and the next
    // beat asks for its frame below.
    startTimer(&SocketHeartBit::Tick, engine::Timing::everyFrame().unscaled().passively());
}

void SocketHeartBit::Tick(float seconds)
{
    advanceClock(seconds);
    m_sinceHeartbeat += seconds;

    QOR_LinkDelegate* const delegate = QOR_ClientSocket::getDelegate();
    const bool reconnecting = delegate && delegate->getIsConnecting();
    // The server closes the link right behind a kick, so the loss can be known before the kick is delivered.
    const bool kicked = m_kicked || m_socket.isDeliveryQueued(net::msg::Kick);
    if (!kicked && !reconnecting) {
        if (m_socket.isConnected() && m_sinceHeartbeat > kInterval) {
            m_sinceHeartbeat = 0;
            send_account_heart();
        }
        if (m_socket.isConnected())
            engine::rest::hurryWithin(kInterval - m_sinceHeartbeat);
        if (!m_socket.isConnected() && delegate && delegate->getIsLogined())
            reconnect(*delegate);
    }

    if (m_socket.takeLostFlag() && delegate)
        delegate->removeLinkOverlay();
}

void SocketHeartBit::advanceClock(float seconds)
{
    if (m_serverTime == 0)
        return;
    m_fraction += seconds;
    if (m_fraction <= 1)
        return;
    const auto whole = u32(m_fraction);
    m_serverTime += whole;
    m_fraction -= float(whole);
}

void SocketHeartBit::reconnect(QOR_LinkDelegate& delegate)
{
    // Stays set through the pause and the question: a request sent then would open a link that is not logged in.
    delegate.setIsConnecting(true);
    if (m_reconnectCount >= kAttemptsBeforeAsking) {
        delegate.showLinkDialog(net::text::DialogTitle, net::text::ReconnectQuestion, net::text::DialogButton,
                                guarded([this] { onReconnectClicked(); }));
        return;
    }

    delegate.showLinkOverlay(kOverlaySeconds);
    if (m_reconnectCount++ == 0)
        send_account_heart();
    else
        startTimer(&SocketHeartBit::send_account_heart, engine::Timing::after(kPauseBetweenAttempts).unscaled());
}

void SocketHeartBit::send_account_heart()
{
    if (m_kicked)
        return;
    // Registering anew discards a stale reply. A kick that waits for delivery must survive.
    msgUnRegister(net::msg::HeartbeatReply);
    onReply(net::msg::HeartbeatReply, &SocketHeartBit::onHeartbeatReply);
    onReply(net::msg::Kick, &SocketHeartBit::onKick);
    m_socket.Send(QOR_SocketRequest(net::msg::Heartbeat), true);
}

void SocketHeartBit::onReconnectClicked()
{
    send_account_heart();
    m_reconnectCount = kAttemptsBeforeAsking - kAttemptsAfterAsking;
}

void SocketHeartBit::onHeartbeatReply(QOR_MsgBuffer& reply)
{
    m_reconnectCount = 0;
    if (const auto time = reply.next<u32>()) {
        m_serverTime = time;
        m_fraction = 0;
    }
    QOR_LinkDelegate* const delegate = QOR_ClientSocket::getDelegate();
    if (delegate && delegate->getIsConnecting())
        delegate->doSendVersion();
}

void SocketHeartBit::onKick(QOR_MsgBuffer& push)
{
    m_kicked = true;
    m_socket.closeLink();

    QOR_LinkDelegate* const delegate = QOR_ClientSocket::getDelegate();
    if (!delegate)
        return;
    delegate->removeLinkOverlay();
    delegate->showLinkDialog(net::text::DialogTitle, textForKick(push.next<u8>()), net::text::DialogButton, [] {
        if (QOR_LinkDelegate* const current = QOR_ClientSocket::getDelegate())
            current->doLogout();
    });
}

/*
 * Connects a receiver's handlers with the socket's registrations. The handlers live here in
 * m_handlers, while the socket keeps only the id and a pointer to this object, and calls deliver
 * when a message's turn comes. The two can differ: registrations vanish with the socket, handlers
 * don't.
 */
#include "Game/core/net/QOR_MsgDeliver.h"

#include "Engine/base/Log.h"
#include "Game/core/net/QOR_ClientSocket.h"

#include <algorithm>

// The socket holds a bare pointer to this object, which must be gone before the object is.
QOR_MsgDeliver::~QOR_MsgDeliver()
{
    removeAllProtocol();
}

void QOR_MsgDeliver::deliver(MessageId id, QOR_MsgBuffer& buffer)
{
    const auto found = std::ranges::find(m_handlers, id, &std::pair<MessageId, Handler>::first);
    if (found == m_handlers.end()) {
        engine::log::error("No handler for message {}", id);
        return;
    }
    // The handler may name another one for its id, which would destroy it mid-call.
    const Handler handler = found->second;
    handler(buffer);
}

void QOR_MsgDeliver::addHandler(MessageId id, Handler handler)
{
    const auto found = std::ranges::find(m_handlers, id, &std::pair<MessageId, Handler>::first);
    if (found != m_handlers.end())
        found->second = std::move(handler);
    else
        m_handlers.emplace_back(id, std::move(handler));
    // Needed even when a handler was only replaced, as the socket may be a new one that lacks the
    // registration; it ignores a duplicate.
    msgRegister(id);
}

void QOR_MsgDeliver::msgRegister(MessageId id)
{
    QOR_ClientSocket::getInstance()->registerResponseObject(id, *this);
}

void QOR_MsgDeliver::msgUnRegister(MessageId id)
{
    std::erase_if(m_handlers, [id](const auto& entry) { return entry.first == id; });
    if (QOR_ClientSocket::isAlive())
        QOR_ClientSocket::getInstance()->unregisterResponseObject(id, *this);
}

// Leaves m_handlers filled; without a registration the socket no longer calls them.
void QOR_MsgDeliver::removeAllProtocol()
{
    if (QOR_ClientSocket::isAlive())
        QOR_ClientSocket::getInstance()->unregisterResponseObjects(*this);
}

// Asks the socket, since an entry in m_handlers doesn't prove a registration.
bool QOR_MsgDeliver::protocolRegisted(MessageId id) const
{
    return QOR_ClientSocket::isAlive() && QOR_ClientSocket::getInstance()->isRegistered(id, *this);
}

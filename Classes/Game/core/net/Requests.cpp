/*
 * Free functions that spare callers the socket instance; the senders discard the result of Send,
 * so a dropped request goes unnoticed here.
 */
#include "Game/core/net/Requests.h"

#include "Game/core/net/QOR_ClientSocket.h"

void sendRequest(QOR_SocketRequest request)
{
    QOR_ClientSocket::getInstance()->Send(std::move(request), false);
}

void sendForcedRequest(QOR_SocketRequest request)
{
    QOR_ClientSocket::getInstance()->Send(std::move(request), true);
}

u32 serverTime()
{
    return QOR_ClientSocket::isAlive() ? QOR_ClientSocket::getInstance()->getServerTime() : 0;
}

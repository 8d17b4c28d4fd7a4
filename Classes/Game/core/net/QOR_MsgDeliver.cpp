#include "Game/core/net/QOR_MsgDeliver.h"

#include "Game/core/net/QOR_ClientSocket.h"

QOR_MsgDeliver::~QOR_MsgDeliver()
{
    removeAllProtocol();
}

void QOR_MsgDeliver::msgRegister(MessageId id)
{
    QOR_ClientSocket::getInstance()->registerResponseObject(id, *this);
}

void QOR_MsgDeliver::msgUnRegister(MessageId id)
{
    if (QOR_ClientSocket::isAlive())
        QOR_ClientSocket::getInstance()->unregisterResponseObject(id, *this);
}

void QOR_MsgDeliver::removeAllProtocol()
{
    if (QOR_ClientSocket::isAlive())
        QOR_ClientSocket::getInstance()->unregisterResponseObjects(*this);
}

bool QOR_MsgDeliver::protocolRegisted(MessageId id) const
{
    return QOR_ClientSocket::isAlive() && QOR_ClientSocket::getInstance()->isRegistered(id, *this);
}

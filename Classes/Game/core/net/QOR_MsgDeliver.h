#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

/// Base of everything that receives server messages. Registrations end with the receiver, and with the socket:
/// a receiver that outlives a logout registers again.
class QOR_MsgDeliver {
public:
    QOR_MsgDeliver() = default;
    QOR_MsgDeliver(const QOR_MsgDeliver&) = delete;
    QOR_MsgDeliver& operator=(const QOR_MsgDeliver&) = delete;
    virtual ~QOR_MsgDeliver();

    /// The player's data starts loading.
    virtual void onLoading() {}
    /// What was loaded is dropped.
    virtual void onDestroy() {}
    /// A registered message has come. The buffer is this receiver's own and stands at the payload.
    virtual void onMsgDeliver(MessageId id, QOR_MsgBuffer& buffer) = 0;

    /// Receivers of one id get it in the order of registering, one per frame. Registering twice does nothing.
    void msgRegister(MessageId id);
    template <class... Ids>
    void msgRegister(MessageId first, MessageId second, Ids... more)
    {
        for (const MessageId id : {first, second, MessageId(more)...})
            msgRegister(id);
    }

    /// Also discards what has arrived for this id but is not yet delivered.
    void msgUnRegister(MessageId id);
    void removeAllProtocol();
    bool protocolRegisted(MessageId id) const;
};

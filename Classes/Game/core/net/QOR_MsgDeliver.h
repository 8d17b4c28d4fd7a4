#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

/// Base of everything that receives server messages. Registrations end with the receiver, and with the socket:
/// a receiver that outlives a logout registers again.
///
/// A receiver names each reply and its handler in one line, in its constructor:
///
///     onReply(mail::msg::ListReply, &MailWindow::onList);     // void onList(const mail::ListReply& reply)
///     onReply(mail::msg::DeleteReply, &MailWindow::onDelete); // void onDelete(QOR_MsgBuffer& buffer)
///     onReply(mail::msg::NewMail, &MailWindow::onNewMail);    // void onNewMail()
///     onReply(mail::msg::ReadReply, &MailWindow::removeLoading);
///
/// A record handler gets the payload read as that record (a `WireRecord`); a short payload leaves the tail of the
/// record at its defaults.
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
    /// Runs the handler named for the id, as the socket does when the message comes; the buffer is this receiver's
    /// own and stands at the payload. An id without a handler is an error line.
    void deliver(MessageId id, QOR_MsgBuffer& buffer);

    /// Also discards what has arrived for this id but is not yet delivered, and forgets its handler.
    void msgUnRegister(MessageId id);
    void removeAllProtocol();
    bool protocolRegisted(MessageId id) const;

protected:
    /// Registers `id` and names its handler. Receivers of one id get it in the order of registering, one per frame.
    /// Naming a handler again replaces it and keeps the place.
    template <class Self, class Result>
    void onReply(MessageId id, Result (Self::*handler)(QOR_MsgBuffer&))
    {
        addHandler(id, [self = receiverAs<Self>(), handler](QOR_MsgBuffer& buffer) { (self->*handler)(buffer); });
    }
    template <class Self, class Result>
    void onReply(MessageId id, Result (Self::*handler)())
    {
        addHandler(id, [self = receiverAs<Self>(), handler](QOR_MsgBuffer&) { (self->*handler)(); });
    }
    /// A function of no receiver, as a window's `removeLoading`.
    void onReply(MessageId id, void (*handler)())
    {
        addHandler(id, [handler](QOR_MsgBuffer&) { handler(); });
    }
    template <class Self, class Result, WireRecord Record>
    void onReply(MessageId id, Result (Self::*handler)(const Record&))
    {
        addHandler(id, [self = receiverAs<Self>(), handler](QOR_MsgBuffer& buffer) {
            if constexpr (std::is_base_of_v<engine::Ref, Record>) {
                const RefPtr<Record> record = make<Record>();
                buffer.readFields(*record);
                (self->*handler)(*record);
            } else {
                Record record{};
                buffer.readFields(record);
                (self->*handler)(record);
            }
        });
    }

private:
    /// This receiver as the class of a handler: its own, or another base of it, as a window's `dirtyWindow`.
    template <class Self>
    Self* receiverAs()
    {
        if constexpr (std::is_base_of_v<QOR_MsgDeliver, Self>)
            return static_cast<Self*>(this);
        else
            return &dynamic_cast<Self&>(*this);
    }

    using Handler = std::function<void(QOR_MsgBuffer&)>;

    void addHandler(MessageId id, Handler handler);
    void msgRegister(MessageId id);

    std::vector<std::pair<MessageId, Handler>> m_handlers;
};

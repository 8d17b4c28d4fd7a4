#include "Game/social/mail/QOR_FunctionMail.h"

#include "Game/core/helper/Lookup.h"

using namespace mail;

QOR_FunctionMail::QOR_FunctionMail() : QOR_Function(kType)
{
    onReply(msg::ListReply, &QOR_FunctionMail::recv_mail_info);
    onReply(msg::DrawReply, &QOR_FunctionMail::onMailTaken);
    onReply(msg::DeleteReply, &QOR_FunctionMail::onMailTaken);
    onReply(msg::NewCountReply, &QOR_FunctionMail::onNewCount);
}

void QOR_FunctionMail::onLoading()
{
    send_mail_info(0, Page::Older);
    send_mail_unread_num();
}

void QOR_FunctionMail::onNewCount(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_newCount);
}

// A drawn mail goes as a deleted one does.
void QOR_FunctionMail::onMailTaken(QOR_MsgBuffer& buffer)
{
    if (buffer.next<u8>() == kSuccess)
        removeMail(m_workingUid);
}

QOR_MailData* QOR_FunctionMail::getMailByUID(u64 uid) const
{
    return findBy(m_mails, &QOR_MailData::getUID, uid);
}

void QOR_FunctionMail::removeMail(u64 uid)
{
    std::erase(m_mails, getMailByUID(uid));
}

void QOR_FunctionMail::send_mail_info(u64 uid, Page page)
{
    sendRequest(msg::List, page, uid);
}

void QOR_FunctionMail::send_mail_read(u64 uid)
{
    sendRequest(msg::MarkRead, uid);
}

void QOR_FunctionMail::send_mail_unread_num()
{
    sendRequest(msg::NewCount);
}

void QOR_FunctionMail::send_mail_draw_reward(u64 uid)
{
    m_workingUid = uid;
    sendRequest(msg::Draw, uid);
}

void QOR_FunctionMail::send_mail_delete(u64 uid)
{
    m_workingUid = uid;
    sendRequest(msg::Delete, uid);
}

void QOR_FunctionMail::recv_mail_info(QOR_MsgBuffer& reply)
{
    const auto page = reply.next<Page>();
    if (reply.next<u8>() != kSuccess)
        return;

    auto mails = reply.readList<QOR_MailData>();
    std::erase_if(mails, [&](const auto& fetched) { return getMailByUID(fetched->getUID()) != nullptr; });
    if (page == Page::Older || page == Page::Newer)
        m_mails.insert(page == Page::Older ? m_mails.end() : m_mails.begin(), mails.begin(), mails.end());
    reply.readFields(m_newCount);
}

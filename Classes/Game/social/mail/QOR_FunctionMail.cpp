/*
 * Keeps the mailbox in step with the server. Pages of mail are merged into m_mails, and a mail
 * leaves it when the server confirms a draw or a delete. Those replies carry only a result, so
 * m_workingUid, set on sending, tells which mail is meant. The count of new mails is the server's
 * own number and is not worked out from the list.
 */
#include "Game/social/mail/QOR_FunctionMail.h"

#include "Game/core/helper/Lookup.h"
#include "Game/social/mail/QOR_MailLayerMain.h"
#include "Game/social/mail/QOR_NodeMailEntrance.h"

using namespace mail;

QOR_FunctionMail::QOR_FunctionMail() : QOR_Function(kType)
{
    onReply(msg::ListReply, &QOR_FunctionMail::recv_mail_info);
    onReply(msg::DrawReply, &QOR_FunctionMail::recv_mail_draw);
    onReply(msg::DeleteReply, &QOR_FunctionMail::recv_mail_delete);
    onReply(msg::NewCountReply, &QOR_FunctionMail::recv_mail_unread_num);
}

RefPtr<engine::Node> QOR_FunctionMail::createMainWindow(const std::any&)
{
    return makeWindow<QOR_MailLayerMain>();
}

RefPtr<engine::Node> QOR_FunctionMail::createEntrance()
{
    return makeWindow<QOR_NodeMailEntrance>();
}

void QOR_FunctionMail::onLoading()
{
    send_mail_info(0, Page::Older);
    send_mail_unread_num();
}

void QOR_FunctionMail::recv_mail_draw(const DrawReply& reply)
{
    if (reply.result == DrawResult::Drawn)
        removeMail(m_workingUid);
}

void QOR_FunctionMail::recv_mail_delete(const DeleteReply& reply)
{
    if (reply.result == DeleteResult::Deleted)
        removeMail(m_workingUid);
}

void QOR_FunctionMail::recv_mail_unread_num(QOR_MsgBuffer& reply)
{
    reply.readFields(m_newCount);
}

QOR_MailData* QOR_FunctionMail::getMailByUID(u64 uid) const
{
    return findBy(m_mails, &QOR_MailData::getUID, uid);
}

void QOR_FunctionMail::removeMail(u64 uid)
{
    // An unknown uid gives null, which matches no row, so the list stays as it is.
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
    // Must be set with each request, because recv_mail_draw removes whichever mail is named here.
    m_workingUid = uid;
    sendRequest(msg::Draw, uid);
}

void QOR_FunctionMail::send_mail_delete(u64 uid)
{
    m_workingUid = uid;
    sendRequest(msg::Delete, uid);
}

void QOR_FunctionMail::recv_mail_info(const ListReply& reply)
{
    if (reply.result != ListResult::Listed)
        return;
    RefList<QOR_MailData> mails = reply.mails;
    // Mails already held are dropped from a copy of the page, as pages may overlap. With 9, 8, 7
    // held, an older page of 7, 6, 5 shrinks to 6, 5 and the list becomes 9, 8, 7, 6, 5.
    std::erase_if(mails, [&](const auto& fetched) { return getMailByUID(fetched->getUID()) != nullptr; });
    // Older mails go to the end and newer ones to the front, which keeps the newest first.
    if (reply.page == Page::Older || reply.page == Page::Newer)
        m_mails.insert(reply.page == Page::Older ? m_mails.end() : m_mails.begin(), mails.begin(), mails.end());
    m_newCount = reply.newCount;
}

#pragma once

#include "Game/core/function/QOR_Function.h"
#include "Game/social/mail/MailIds.h"
#include "Game/social/mail/QOR_MailData.h"

/// The mailbox: holds the pages of mail fetched so far and the server's count of new mails.
class QOR_FunctionMail : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Mail;

    QOR_FunctionMail();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override;

    /// The newest first.
    const RefList<QOR_MailData>& getMailList() const { return m_mails; }
    /// Null when there is none.
    QOR_MailData* getMailByUID(u64 uid) const;
    void removeMail(u64 uid);
    /// The number of new mails.
    u16 getReadCount() const { return m_newCount; }
    void setReadCount(u16 count) { m_newCount = count; }

    static void send_mail_info(u64 uid, mail::Page page);
    static void send_mail_read(u64 uid);
    static void send_mail_unread_num();
    /// The replies to these two name no mail, so only one of them can be under way at a time.
    void send_mail_draw_reward(u64 uid);
    void send_mail_delete(u64 uid);

private:
    void recv_mail_info(const mail::ListReply& reply);
    void recv_mail_draw(const mail::DrawReply& reply);
    void recv_mail_delete(const mail::DeleteReply& reply);
    void recv_mail_unread_num(QOR_MsgBuffer& reply);

    RefList<QOR_MailData> m_mails;
    u16 m_newCount = 0;
    u64 m_workingUid = 0;
};

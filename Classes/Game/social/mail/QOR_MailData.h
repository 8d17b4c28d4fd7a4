/*
 * Holds one mail as the server sent it, with its rewards in a separate object.
 */
#pragma once

#include "Game/social/mail/QOR_MailReward.h"

/// One mail.
class QOR_MailData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    u64 getUID() const { return m_uid; }
    const std::string& getTitle() const { return m_title; }
    /// Rich text.
    const std::string& getContent() const { return m_content; }
    u32 getTime() const { return m_time; }
    u16 getIcon() const { return m_icon; }
    QOR_MailReward* getMailReward() const { return m_reward; }
    RewardList GetRewards() const { return m_reward->getAllReward(); }

private:
    u64 m_uid = 0;
    std::string m_title;
    std::string m_content;
    u32 m_time = 0;
    // Made together with the mail, because reading and GetRewards both go through it directly.
    // getMailReward lends the pointer; the mail keeps the object.
    RefPtr<QOR_MailReward> m_reward = make<QOR_MailReward>();
    u16 m_icon = 0;
};

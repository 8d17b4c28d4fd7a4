#pragma once

#include "Game/commerce/sign/QOR_DailyReward.h"
#include "Game/core/function/QOR_Function.h"
#include "Game/social/mail/QOR_MailReward.h"

/// The daily sign-in's controller: the reward of each sign-in day, and today's sign-in.
class QOR_FunctionSign : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Sign;

    QOR_FunctionSign();

    /// Any `context` opens the window as the offer that follows the login notice.
    RefPtr<engine::Node> createMainWindow(const std::any& context) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override;

    static void SendRoleLoginReward();
    static void SendDailyGetList();
    static void SendDailyDraw(sign::DailyKind kind);

    /// Entry 0 is the reward of day 1.
    const RefList<QOR_MailReward>& getLoginRewards() const { return m_loginRewards; }
    const RefList<QOR_DailyReward>& getDailyRewards() const { return m_dailyRewards; }
    /// The first entry of the daily sign-in's kind, wherever it stands; null when there is none.
    QOR_DailyReward* getDailySign() const;
    /// The reward of a sign-in day: the rewards repeat when the days run past them. Null for day 0 and without
    /// rewards.
    QOR_MailReward* getLoginReward(int day) const;

private:
    void RecvRoleLoginReward(QOR_MsgBuffer& reply);
    void RecvDailyGetList(QOR_MsgBuffer& reply);
    void RecvDailyDraw(const sign::DrawReply& reply);

    RefList<QOR_MailReward> m_loginRewards;
    RefList<QOR_DailyReward> m_dailyRewards;
    /// Sent after the daily list; the client has no use for them.
    std::vector<u8> m_trailing;
};

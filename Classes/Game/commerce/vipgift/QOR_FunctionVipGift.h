#pragma once

#include "Game/commerce/vipgift/VipGiftIds.h"
#include "Game/core/function/QOR_Function.h"
#include "Game/social/mail/QOR_MailReward.h"

/// The VIP gifts: the day's reward for VIP players and the packs of the VIP shop.
class QOR_FunctionVipGift : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::VipGift;

    QOR_FunctionVipGift();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override { sendDailyVipInfo(); }
    void onDestroy() override {}

    /// True while today's reward can still be claimed.
    bool getReceived() const { return m_received; }
    /// The day's items, then its partners.
    RewardList GetRewards() const { return m_reward->getAllReward(); }

    static void sendDailyVipInfo();
    static void sendDailyVipDraw();

private:
    void recvDailyVipInfo(QOR_MsgBuffer& reply);
    void recvDailyVipDraw(const vipgift::DrawReply& reply);

    bool m_received = false;
    RefPtr<QOR_MailReward> m_reward = make<QOR_MailReward>();
};

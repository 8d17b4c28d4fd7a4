#pragma once

#include "Game/commerce/gift/QOR_DailyRewrdInfo.h"
#include "Game/core/function/QOR_Function.h"

/// The gift centre's controller: goals for time online today, for the role's level and for days of logging in.
/// It mirrors the server's rules to show what can be claimed.
class QOR_FunctionGift : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Gift;

    /// The server time at which the last list came.
    static inline u32 m_LoginTime = 0;

    QOR_FunctionGift();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override { SendDailyRewardList(); }

    static void SendDailyRewardList();
    static void SendDailyRewardGet(gift::EGiftType kind, u32 need);

    /// Null when the server sent none of that kind.
    QOR_DailyRewrdInfo* getInfoByType(gift::EGiftType kind) const;

private:
    void RecvDailyRewardList(QOR_MsgBuffer& reply);

    RefList<QOR_DailyRewrdInfo> m_lists;
};

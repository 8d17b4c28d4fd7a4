#pragma once

#include "Game/commerce/fund/QOR_ActivityFundData.h"
#include "Game/core/function/QOR_Function.h"

/// The growth fund: bought once, it gives gold at each of its levels.
class QOR_FunctionActivityFund : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::ActivityFund;

    QOR_FunctionActivityFund();

    static void requestActivityFundList();
    static void sendOpenFund();
    static void sendGetFundReward(u16 needLevel);

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override { requestActivityFundList(); }
    /// The fund is always open.
    bool getIsOpened() override { return checkOpen(); }
    static bool checkOpen() { return true; }

    /// Some tier can be claimed.
    bool checkRewardAvailable() const;
    u8 getOpen() const { return m_open; }
    const RefList<QOR_ActivityFundData>& getTiers() const { return m_tiers; }

private:
    void onList(QOR_MsgBuffer& reply);

    u8 m_open = 0;
    RefList<QOR_ActivityFundData> m_tiers;
};

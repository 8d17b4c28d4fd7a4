#pragma once

#include "Game/battle/coin/CoinIds.h"
#include "Game/battle/coin/QOR_BattleCoinData.h"
#include "Game/core/function/QOR_Function.h"

/// The coin battle's controller: a few fights a day, by VIP level, with a rest between them.
class QOR_FunctionBattleCoin : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::BattleCoin;

    QOR_FunctionBattleCoin();

    static void sendBattleCoinInfo();
    static void sendBattleCoinFight(coin::Level level);

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    bool checkList() override { return isRested() && getFightsLeft() > 0; }
    void onLoading() override { sendBattleCoinInfo(); }

    u16 getFightCount() const { return m_data->getTimes(); }
    u32 getCoolDown() const { return m_data->getCoolDown(); }
    /// A VIP level without a row in the table allows none.
    int getFightsLeft() const;
    /// Whether the cool-down lies in the past.
    bool isRested() const;

private:
    void onInfo(QOR_MsgBuffer& buffer) { m_data->readMsgBuffer(buffer); }
    void onFight(const coin::FightReply& reply);

    RefPtr<QOR_BattleCoinData> m_data = make<QOR_BattleCoinData>();
};

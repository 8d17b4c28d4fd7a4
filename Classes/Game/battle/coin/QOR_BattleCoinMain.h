#pragma once

#include "Game/battle/coin/CoinIds.h"
#include "Game/core/window/QOR_FunctionWindow.h"

class QOR_FunctionBattleCoin;

/// The coin battle's page: its three levels, the fights left and the wait for the next one.
class QOR_BattleCoinMain : public QOR_FunctionWindowOf<QOR_FunctionBattleCoin> {
public:
    QOR_BattleCoinMain();

    void onResetWnd() override;
    void onMsgDeliver(MessageId id, QOR_MsgBuffer& buffer) override;

private:
    void updataTick();
    /// Says why not.
    bool checkCanFight() const;
    void fight(coinbattle::Level level);
    void onFightReply(QOR_MsgBuffer& reply);

    RefPtr<Label> m_pLabelLastFightCount;
    RefPtr<Label> m_pLabelFightTime;
    RefPtr<Node> m_pNodeCountDown;
};

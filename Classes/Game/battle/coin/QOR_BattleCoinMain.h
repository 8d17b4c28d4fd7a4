#pragma once

#include "Game/battle/coin/CoinIds.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionBattleCoin;

/// The coin battle's page: its three levels, the fights left and the wait for the next one.
class QOR_BattleCoinMain : public FeatureWindow<QOR_FunctionBattleCoin> {
public:
    QOR_BattleCoinMain();

    void onResetWnd() override;

private:
    void updataTick();
    /// Says why not.
    bool checkCanFight() const;
    void fight(coin::Level level);
    void onInfo();
    void onFight(const coin::FightReply& reply);
    void onCloseClick();
    void onRuleClick();

    RefPtr<Label> m_pLabelLastFightCount;
    RefPtr<Label> m_pLabelFightTime;
    RefPtr<Node> m_pNodeCountDown;
};

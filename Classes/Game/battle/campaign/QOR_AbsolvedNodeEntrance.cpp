/*
 * A menu button that redraws itself whenever the role's bought times, level or energy change, so
 * its red point keeps up without polling. A tap is first reported to the tutorial and a request
 * for the daily battles goes out; only then does the base class handle it.
 */
#include "Game/battle/campaign/QOR_AbsolvedNodeEntrance.h"

#include "Game/battle/campaign/StageRules.h"
#include "Game/battle/daily/QOR_FunctionBattleDaily.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/role/RoleIds.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

QOR_AbsolvedNodeEntrance::QOR_AbsolvedNodeEntrance()
{
    onReply(role::msg::BuyTimesReply, &QOR_AbsolvedNodeEntrance::onResetWnd);
    onReply(role::msg::Level, &QOR_AbsolvedNodeEntrance::onResetWnd);
    onReply(role::msg::Energy, &QOR_AbsolvedNodeEntrance::onResetWnd);
}

void QOR_AbsolvedNodeEntrance::onFinishedInitialize()
{
    QOR_FunctionEntrance::onFinishedInitialize();
    setPressedPicture(MenuItem::State::Normal);
    setMenuStyle(0);
    adjustFlag();
}

void QOR_AbsolvedNodeEntrance::onResetWnd()
{
    QOR_FunctionEntrance::onResetWnd();
    // The point depends on energy alone, not on unfinished stages.
    if (m_pNodeFlag1)
        m_pNodeFlag1->setVisible(campaign::hasFightEnergy());
}

void QOR_AbsolvedNodeEntrance::onEntranceClicked()
{
    instance<QOR_TutorialManager>().reportTap(tutorial::tag::Campaign);
    QOR_FunctionBattleDaily::send_battle_daily_info();
    QOR_FunctionEntrance::onEntranceClicked();
}

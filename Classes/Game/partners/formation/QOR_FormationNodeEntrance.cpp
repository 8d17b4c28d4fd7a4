/*
 * Keeps the red point on the team's menu button up to date by asking the team and the bag again on
 * a timer. A tap is reported to the tutorial before the base class handles it.
 */
#include "Game/partners/formation/QOR_FormationNodeEntrance.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/role/RoleLevel.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/partners/formation/QOR_FormationConfigure.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

namespace {

constexpr float kRefreshSeconds = 2;

// Compares the positions the role's level allows with the slots filled: with 4 allowed and 3
// filled the first test passes, with 4 and 4 it fails.
bool canStandUp(const QOR_FunctionFormation& team)
{
    const int open = instance<QOR_FormationConfigure>().getLimitPartnerByLevel(roleLevel());
    return open != team.getPartnerCount() && instance<QOR_PartnerDataCenter>().getPartnerCount() != 0;
}

} // namespace

QOR_FormationNodeEntrance::QOR_FormationNodeEntrance()
{
    startTimer(&QOR_FormationNodeEntrance::onResetWnd, Timing::every(kRefreshSeconds));
}

void QOR_FormationNodeEntrance::onFinishedInitialize()
{
    QOR_FunctionEntrance::onFinishedInitialize();
    setPressedPicture(MenuItem::State::Normal);
    setMenuStyle(0);
    adjustFlag();
}

void QOR_FormationNodeEntrance::onResetWnd()
{
    QOR_FunctionEntrance::onResetWnd();
    // Until the formation function is there, the flag stays as the base class left it.
    if (const auto* team = findFunction<QOR_FunctionFormation>())
        m_pNodeFlag1->setVisible(canStandUp(*team) || team->checkEquipOpAvailable());
}

void QOR_FormationNodeEntrance::onEntranceClicked()
{
    instance<QOR_TutorialManager>().reportTap(tutorial::tag::Formation);
    QOR_FunctionEntrance::onEntranceClicked();
}

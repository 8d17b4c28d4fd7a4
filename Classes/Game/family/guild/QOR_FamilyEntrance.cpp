/*
 * Keeps the red point on the family button current. A timer that runs from onEnter to onExit polls
 * the family function, and a reset of the window checks at once instead of waiting for the next
 * tick.
 */
#include "Game/family/guild/QOR_FamilyEntrance.h"

#include "Game/family/guild/QOR_FunctionFamily.h"

namespace {

constexpr float kRedPointSeconds = 0.6f;

} // namespace

QOR_FunctionFamily* QOR_FamilyEntrance::controller() const
{
    // Null when the target is missing or of another type; checkRedPoint then leaves the flag as it
    // is.
    return dynamic_cast<QOR_FunctionFamily*>(getTargetFunction());
}

void QOR_FamilyEntrance::onFinishedInitialize()
{
    QOR_FunctionEntrance::onFinishedInitialize();
    adjustFlag();
}

void QOR_FamilyEntrance::onEnter()
{
    QOR_FunctionEntrance::onEnter();
    startTimer(&QOR_FamilyEntrance::checkRedPoint, engine::Timing::every(kRedPointSeconds));
}

void QOR_FamilyEntrance::onExit()
{
    stopTimer(&QOR_FamilyEntrance::checkRedPoint);
    QOR_FunctionEntrance::onExit();
}

void QOR_FamilyEntrance::onResetWnd()
{
    QOR_FunctionEntrance::onResetWnd();
    checkRedPoint();
}

void QOR_FamilyEntrance::checkRedPoint()
{
    QOR_FunctionFamily* family = controller();
    if (!family || !m_pNodeFlag1)
        return;
    m_pNodeFlag1->setVisible(family->checkList());
}

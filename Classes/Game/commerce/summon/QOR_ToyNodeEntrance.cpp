/*
 * Flags the summon button while the controller reports a draw on offer, and refreshes it on a
 * free-time reply.
 */
#include "Game/commerce/summon/QOR_ToyNodeEntrance.h"

#include "Game/commerce/summon/QOR_FunctionToy.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

namespace {

constexpr int kTutorialTag = 1028;

} // namespace

QOR_ToyNodeEntrance::QOR_ToyNodeEntrance()
{
    onReply(summon::msg::FreeTimeReply, &QOR_ToyNodeEntrance::dirtyWindow);
}

void QOR_ToyNodeEntrance::onResetWnd()
{
    QOR_FunctionEntrance::onResetWnd();
    // Null when the target function is absent or of another type; the flag then stays as the base
    // class left it.
    const auto* toy = dynamic_cast<QOR_FunctionToy*>(getTargetFunction());
    if (m_pNodeFlag1 && toy) {
        m_pNodeFlag1->setVisible(toy->hasFreeDraw());
        adjustFlag();
    }
}

void QOR_ToyNodeEntrance::onEntranceClicked()
{
    instance<QOR_TutorialManager>().reportTap(kTutorialTag);
    QOR_FunctionEntrance::onEntranceClicked();
}

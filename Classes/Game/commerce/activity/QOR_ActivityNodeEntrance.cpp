/*
 * Keeps the entrance's red flag in step with a stored setting, which is read when the entrance is
 * set up and cleared by a tap.
 */
#include "Game/commerce/activity/QOR_ActivityNodeEntrance.h"

#include "Engine/services/Settings.h"
#include "Game/commerce/activity/ActivityIds.h"

using namespace activity;

namespace {

constexpr float kFlagScale = 1.3f;

} // namespace

void QOR_ActivityNodeEntrance::onFinishedInitialize()
{
    QOR_FunctionEntrance::onFinishedInitialize();
    adjustFlag();
    if (m_pNodeFlag1) {
        m_pNodeFlag1->setScale(kFlagScale);
        m_pNodeFlag1->setVisible(engine::settings::getBool(kRedKey));
    }
}

void QOR_ActivityNodeEntrance::onEntranceClicked()
{
    // An empty list ends in a message instead of the base handling, but the red marks are cleared
    // first either way.
    const bool none = engine::settings::getBool(kNoneKey);
    if (m_pNodeFlag1)
        m_pNodeFlag1->setVisible(false);
    engine::settings::setBool(kRedKey, false);
    if (QOR_Function* activities = getTargetFunction())
        activities->setShowRedPoint(false);
    if (none)
        return showMessage(text::NothingOn);
    QOR_FunctionEntrance::onEntranceClicked();
}

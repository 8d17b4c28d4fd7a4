/*
 * Styles the shops' entrance button and reports its tap to the tutorial before the base class
 * handles it.
 */
#include "Game/commerce/shop/QOR_ShopNodeEntrance.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

namespace {

/// The tutorial's name for this button.
constexpr int kTutorialTag = 1004;

} // namespace

void QOR_ShopNodeEntrance::onFinishedInitialize()
{
    QOR_FunctionEntrance::onFinishedInitialize();
    setPressedPicture(MenuItem::State::Normal);
    setMenuStyle(0);
    adjustFlag();
}

void QOR_ShopNodeEntrance::onEntranceClicked()
{
    QOR_TutorialManager& tutorial = instance<QOR_TutorialManager>();
    // The tag is set first, so that it is in place when trigpetComplete runs.
    tutorial.setCurrentTutorialNodeTag(kTutorialTag);
    tutorial.trigpetComplete();
    QOR_FunctionEntrance::onEntranceClicked();
}

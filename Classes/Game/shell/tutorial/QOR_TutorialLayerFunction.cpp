/*
 * Builds the popup for a newly opened feature from the layout in that feature's table entry, and
 * handles the tap that enters it. createOwed compares the current tutorial step with a small table
 * and hands a match to create. The tap finishes the tutorial step first, then clears the windows,
 * and last chooses between the feature and the home screen.
 */
#include "Game/shell/tutorial/QOR_TutorialLayerFunction.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/shell/functions/QOR_FunctionConfigure.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

namespace {

constexpr Vec2 kTitleShadow{2, -2};
/// Of the popup that the feature on screen may have open under this one.
constexpr int kFeaturePopupTag = 4;

struct OwedPopup {
    int part;
    int tag;
    FunctionType type;
};
// A row applies when the current step has both its part and its tag. At part 25 with the Home tag,
// for example, the Pvp popup is owed, provided that the feature's level is reached.
constexpr OwedPopup kOwedPopups[] = {{22, 1012, FunctionType::CheckCase}, {25, tutorial::tag::Home, FunctionType::Pvp}};

void closeFeaturePopup()
{
    const QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
    if (Node* window = scene ? scene->getCurrentFunctionWindow() : nullptr)
        window->removeChildByTag(kFeaturePopupTag);
}

} // namespace

QOR_TutorialLayerFunction::QOR_TutorialLayerFunction(std::string layoutPath, FunctionType type)
    : QOR_ResWindow(std::move(layoutPath), Modal::AboveMenu), m_functionType(type)
{
    QOR_BIND(m_pLabelTitle, m_pNodeMenu);
    QOR_TAP(onEnterClicked);
    bindClose("onCloseClicked");
}

RefPtr<QOR_TutorialLayerFunction> QOR_TutorialLayerFunction::create(FunctionType type)
{
    const QOR_FunctionItem* item = instance<QOR_FunctionConfigure>().queryFunctionItemByType(type);
    if (!item || item->getActivateCcbi().empty())
        return nullptr;
    return make<QOR_TutorialLayerFunction>(item->getActivateCcbi(), type);
}

RefPtr<QOR_TutorialLayerFunction> QOR_TutorialLayerFunction::createOwed()
{
    const QOR_TutorialTemplete* step = instance<QOR_TutorialManager>().getCurrentStep();
    if (!step)
        return nullptr;
    for (const auto& [part, tag, type] : kOwedPopups) {
        const QOR_FunctionItem* item = instance<QOR_FunctionConfigure>().queryFunctionItemByType(type);
        // Even a match can yield null, because create refuses a feature without a layout.
        if (step->getPart() == part && step->getTagID() == tag && item && item->isLevelReached())
            return create(type);
    }
    return nullptr;
}

void QOR_TutorialLayerFunction::onFinishedInitialize()
{
    m_pLabelTitle->setShadow(engine::color::Black, kTitleShadow);
}

void QOR_TutorialLayerFunction::onEnterClicked()
{
    auto& guide = instance<QOR_TutorialManager>();
    // For these two features the tap counts as one on EnterNewFunction, so a current step that
    // waits for another tag, Any excepted, stays unfinished.
    if (m_functionType == FunctionType::CheckCase || m_functionType == FunctionType::Pvp)
        guide.setCurrentTutorialNodeTag(tutorial::tag::EnterNewFunction);
    // Comes before the test of getSkipAallTutorial below: finishing a step of the last part raises
    // the current part, and the player then goes straight to the feature.
    guide.trigpetComplete();
    popWindow();
    closeFeaturePopup();
    // While the tutorial runs, it shows the way from the home screen.
    enterFunction(guide.getSkipAallTutorial() ? m_functionType : FunctionType::Home);
}

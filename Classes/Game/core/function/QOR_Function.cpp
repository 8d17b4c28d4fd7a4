/*
 * Opens a feature by having its controller build the window and handing that to the main scene,
 * with the outcome recorded as a code and a text for the player.
 */
#include "Game/core/function/QOR_Function.h"

#include "Game/core/Hooks.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/text/Texts.h"

namespace {

constexpr ResultText kEntered{0, 10265};
constexpr ResultText kNoMainScene{-1, 10269};
constexpr ResultText kNoWindow{-2, 10268};

void record(QOR_ResultDetail* detail, ResultText outcome)
{
    // A caller that passes no detail also skips the text lookup.
    if (detail)
        *detail = {outcome.code, getMsg(outcome.text)};
}

} // namespace

bool QOR_Function::getIsOpened()
{
    return hooks::isFeatureOpen(m_type);
}

RefPtr<Node> QOR_Function::enter(const std::any& param, QOR_ResultDetail* detail, bool replace)
{
    QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
    if (!scene) {
        // The scene is checked before the window is built, so without one createMainWindow does
        // not run and the code is -1.
        record(detail, kNoMainScene);
        return nullptr;
    }
    const RefPtr<Node> window = createMainWindow(param);
    const bool shown = replace ? scene->replaceFunctionWindow(window) : scene->pushFunctionWindow(window);
    record(detail, shown ? kEntered : kNoWindow);
    return window;
}

void QOR_Function::onRoleLevelUp(int level)
{
    if (QOR_SceneMain::getCurrentInstance())
        hooks::announceIfOpened(m_type, level);
}

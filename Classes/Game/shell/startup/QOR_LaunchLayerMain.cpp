/*
 * Leaves for the login background scene when the player taps or the start animation ends,
 * whichever comes first.
 */
#include "Game/shell/startup/QOR_LaunchLayerMain.h"

#include "Game/shell/startup/QOR_LoginBackground.h"

QOR_LaunchLayerMain::QOR_LaunchLayerMain() : QOR_ResWindow("res/bigin_layer_main.ccbi") {}

RefPtr<engine::Scene> QOR_LaunchLayerMain::scene()
{
    const auto scene = make<engine::Scene>();
    scene->emplaceChild<QOR_LaunchLayerMain>();
    return scene;
}

void QOR_LaunchLayerMain::goLoadingScene()
{
    // Scenes stacked above the root go first, so that the replacement takes the root's place.
    engine::scenes::popToRoot();
    engine::scenes::replace(QOR_LoginBackground::scene());
}

void QOR_LaunchLayerMain::onFinishedInitialize()
{
    setTouchMode(engine::TouchMode::Swallow);
}

void QOR_LaunchLayerMain::onEnter()
{
    QOR_ResWindow::onEnter();
    if (animator())
        animator()->setOnFinished(goLoadingScene);
}

void QOR_LaunchLayerMain::onTouchEnded(const engine::Touch&)
{
    // Deferred, so that the scene is not replaced while its own touch is still being handled.
    runAfter(0, goLoadingScene);
}

/*
 * Shows a centred waiting animation over the screen and can close itself after a delay, with the
 * time-out handler installed as the dialog's close callback.
 */
#include "Game/core/dialogs/QOR_ShowLoadingWindow.h"

QOR_ShowLoadingWindow::QOR_ShowLoadingWindow() : QOR_ResWindow("res/loading_node_tips.ccbi", Modal::FullScreen) {}

void QOR_ShowLoadingWindow::onFinishedInitialize()
{
    root()->setPosition(engine::screenSize().center());
}

void QOR_ShowLoadingWindow::closeAfter(float seconds, Callback onTimeOut)
{
    setDialogCloseCallBack(std::move(onTimeOut));
    runAfter(seconds, [this] { popWindow(); });
}

void QOR_ShowLoadingWindow::reset()
{
    stopAllActions();
    animator()->play("Default Timeline");
}

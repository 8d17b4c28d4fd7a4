#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// A tap-to-start screen. A tap, or the end of its animation, leads to the first scene.
class QOR_LaunchLayerMain : public QOR_ResWindow {
public:
    QOR_LaunchLayerMain();

    static RefPtr<engine::Scene> scene();
    static void goLoadingScene();

private:
    void onFinishedInitialize() override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch&) override;
};

#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// The overlay that blocks the screen while a request waits for its reply.
class QOR_ShowLoadingWindow : public QOR_ResWindow {
public:
    QOR_ShowLoadingWindow();

    void closeAfter(float seconds, Callback onTimeOut);
    /// Drops the pending time-out and restarts the animation.
    void reset();

private:
    void onFinishedInitialize() override;
};

#pragma once

#include "Engine/gfx/Label.h"
#include "Game/core/Types.h"

/// The countdown to the guild battle's next stage that its sign-up, map and result windows show. When it runs out it
/// asks for the battle's state once; a reply or a reconnect arms it again.
class StageCountdown {
public:
    /// Shows `left` seconds on `label`. Does nothing for a window that the next stage's has replaced (`onStage`
    /// false), so that only the window on show asks.
    void show(bool onStage, engine::Label& label, i64 left);
    void rearm() { m_requested = false; }

private:
    bool m_requested = false;
};

#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// Points at a node and follows it. All but a hole at that node and the skip button is blocked.
class TutorialPointer : public QOR_ResWindow {
protected:
    explicit TutorialPointer(RefPtr<Node> target);

    /// Adds the blocker and the skip button, and starts to follow the target.
    void setNodePos(const RefPtr<Node>& blocker);
    /// The pointer has been put on this point of the screen.
    virtual void onPointerMoved(Vec2 point) = 0;

    RefPtr<Button> m_pSkipbutton;

private:
    void check(float seconds) override;
    void onSkipClicked();

    RefPtr<Node> m_target;
};

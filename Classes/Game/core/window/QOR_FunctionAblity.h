#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// A layout window that shows or hides the role header while it is on screen, and puts it back when it leaves. While
/// another scene (a battle) covers the main scene, the windows and the header stay as they were.
class QOR_FunctionAblity : public QOR_ResWindow {
public:
    using QOR_ResWindow::QOR_ResWindow;

    /// Whether the window wants the role header; by default it does.
    void setHeaderVisible(bool visible) { m_headerVisible = visible; }
    /// Leaves the header alone on entering, until `onTurn` is called.
    void setSkipTurnOnEnter(bool skip) { m_skipTurnOnEnter = skip; }

    /// Applies the wanted visibility.
    virtual void onTurn();
    void dealWithRoleHeader(bool visible);

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool m_headerVisible = true;
    bool m_skipTurnOnEnter = false;
    bool m_headerChanged = false;
    /// Left the stage with its scene, and owes the header what it owed then.
    bool m_sceneCovered = false;
};

#pragma once

#include "Game/core/Ui.h"

/// A layer that holds child windows: the base of every screen, popup, list cell and widget.
class QOR_Window : public engine::Layer {
public:
    /// The window keeps its own z and tag. Null is ignored.
    void pushWindow(const RefPtr<Node>& window);
    void pushWindow(const RefPtr<Node>& window, int z, int tag);
    /// Closes this window.
    virtual void popWindow();
    void popChildWindow(int tag);
    /// Closes this window and puts `window` in its place. False when that is null or has a parent, or this has none.
    bool replaceWindow(const RefPtr<Node>& window);
    void removeAllSubWindow();

protected:
    /// Adds `newcomer` to the parent of `placed`, to be drawn where that was.
    static void addInPlaceOf(Node& placed, const RefPtr<Node>& newcomer);
};

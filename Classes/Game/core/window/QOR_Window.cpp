/*
 * Opens and closes windows by adding and removing child nodes.
 */
#include "Game/core/window/QOR_Window.h"

void QOR_Window::pushWindow(const RefPtr<Node>& window)
{
    addChild(window);
}

void QOR_Window::pushWindow(const RefPtr<Node>& window, int z, int tag)
{
    addChild(window, z, tag);
}

void QOR_Window::popWindow()
{
    removeFromParent();
}

void QOR_Window::popChildWindow(int tag)
{
    removeChildByTag(tag);
}

bool QOR_Window::replaceWindow(const RefPtr<Node>& window)
{
    if (!window || window->parent() || !parent())
        return false;
    // The newcomer goes in first, because addInPlaceOf reads this window's parent, which is gone
    // after removeFromParent.
    addInPlaceOf(*this, window);
    removeFromParent();
    return true;
}

void QOR_Window::removeAllSubWindow()
{
    removeAllChildren();
}

// `placed` must have a parent, as replaceWindow checks.
void QOR_Window::addInPlaceOf(Node& placed, const RefPtr<Node>& newcomer)
{
    Node& holder = *placed.parent();
    holder.addChild(newcomer);
    holder.swapChildren(placed, *newcomer);
}

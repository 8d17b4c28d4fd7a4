#include "Game/core/window/QOR_FunctionAblity.h"

#include "Game/core/scene/QOR_SceneMain.h"

namespace {

/// Whether the node leaves the stage with its whole scene, which another scene covers or replaces. The header is
/// then left as it is, and found so when the scene comes back.
bool leavesWithItsScene(const Node& node)
{
    const Node* top = &node;
    while (top->parent())
        top = top->parent();
    return top != &node && !top->isRunning();
}

} // namespace

void QOR_FunctionAblity::onTurn()
{
    dealWithRoleHeader(m_headerVisible);
}

void QOR_FunctionAblity::dealWithRoleHeader(bool visible)
{
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        m_headerChanged = scene->setRoleHeaderVisble(visible);
}

void QOR_FunctionAblity::onEnter()
{
    QOR_ResWindow::onEnter();
    // A scene comes back with its windows entering the children before their parents, which is not the order in
    // which they were stacked, so each keeps what it did before the scene was covered.
    if (std::exchange(m_sceneCovered, false))
        return;
    if (!m_skipTurnOnEnter)
        onTurn();
}

void QOR_FunctionAblity::onExit()
{
    QOR_ResWindow::onExit();
    if (leavesWithItsScene(*this)) {
        m_sceneCovered = true;
        return;
    }
    if (m_headerChanged)
        dealWithRoleHeader(!m_headerVisible);
    m_headerChanged = false;
}

#include "Game/core/window/QOR_FunctionAblity.h"

#include "Game/core/scene/QOR_SceneMain.h"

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
    if (!m_skipTurnOnEnter)
        onTurn();
}

void QOR_FunctionAblity::onExit()
{
    QOR_ResWindow::onExit();
    if (m_headerChanged)
        dealWithRoleHeader(!m_headerVisible);
    m_headerChanged = false;
}

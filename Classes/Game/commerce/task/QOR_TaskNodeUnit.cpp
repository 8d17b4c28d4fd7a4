/*
 * Fills a daily task row and forwards its button to the go callback with the task's feature type.
 * setData stores the task and marks the row dirty; onResetWnd then draws it, and does nothing
 * without a task.
 */
#include "Game/commerce/task/QOR_TaskNodeUnit.h"

#include "Game/core/helper/NSGameHelper.h"

#include <fmt/format.h>

Size QOR_TaskNodeUnit::getNodeSize()
{
    return nodeSizeOf<QOR_TaskNodeUnit>();
}

QOR_TaskNodeUnit::QOR_TaskNodeUnit(std::string layoutPath) : QOR_ResWindow(std::move(layoutPath))
{
    bindSize("m_pNodeSize");
    QOR_BIND(m_pLabelName, m_pLabelDescription, m_pLabelProgress, m_pLabelPoint, m_pBtnGo, m_pTaskIcon);
    // onSkipClicked is virtual, so this binding also reaches the override in a subclass that uses
    // this constructor.
    QOR_TAP(onSkipClicked);
}

void QOR_TaskNodeUnit::setData(const RefPtr<QOR_TaskData>& task)
{
    m_task = task;
    dirtyWindow();
}

// Draws the parts that the week row shares. It reads m_task unchecked, so callers test it first.
void QOR_TaskNodeUnit::showCommon()
{
    m_pLabelName->setText(m_task->getTaskName());
    m_pLabelDescription->setText(m_task->getTaskDesc());
    NSGameHelper::setSpriteFrame(m_pTaskIcon, m_task->getTaskIcon());
    m_pLabelProgress->setText(fmt::format("{}/{}", m_task->getTriggerNum(), m_task->getTriggerAll()));
}

void QOR_TaskNodeUnit::onResetWnd()
{
    if (!m_task)
        return;
    showCommon();
    NSGameHelper::setNumber(m_pLabelPoint, m_task->getRewardPoint());
    const bool finished = m_task->getStatus() == task::Status::Finished;
    NSGameHelper::setControlButtonTitleAllState(m_pBtnGo, getMsg(finished ? task::text::Done : task::text::Go));
    m_pBtnGo->setEnabled(!finished);
}

void QOR_TaskNodeUnit::onSkipClicked()
{
    if (m_task && m_go)
        m_go(m_task->getFunctionType());
}

/*
 * Draws a week task row, whose one button changes its job with the task's status. While the task
 * is under way it goes to the feature through the base class; once finished it asks for the
 * reward; once taken it is disabled. The reward box is a separate control that passes the reward
 * list to the preview callback.
 */
#include "Game/commerce/task/QOR_WeekTaskNodeUnit.h"

#include "Game/core/helper/NSGameHelper.h"

using task::Status;

Size QOR_WeekTaskNodeUnit::getNodeSize()
{
    return nodeSizeOf<QOR_WeekTaskNodeUnit>();
}

QOR_WeekTaskNodeUnit::QOR_WeekTaskNodeUnit() : QOR_TaskNodeUnit("res/task_node_unit_01.ccbi")
{
    // The base constructor has already bound the shared widgets and the go button from this row's
    // own layout.
    QOR_BIND(m_pRewardBox);
    QOR_TAP(onRewardClicked);
}

void QOR_WeekTaskNodeUnit::onResetWnd()
{
    if (!m_task)
        return;
    showCommon();
    // The label that holds activity points in a daily row holds the reward text here.
    m_pLabelPoint->setText(m_task->getRewardString());
    switch (m_task->getStatus()) {
    case Status::Finished:
        NSGameHelper::setControlButtonTitleAllState(m_pBtnGo, getMsg(task::text::TakeReward));
        m_pBtnGo->setEnabled(true);
        showRewardBox("btn_week_reward_2.png");
        break;
    case Status::InProgress:
        NSGameHelper::setControlButtonTitleAllState(m_pBtnGo, getMsg(task::text::Go));
        m_pBtnGo->setEnabled(true);
        showRewardBox("btn_week_reward_1.png");
        break;
    case Status::Taken:
        NSGameHelper::setControlButtonTitleAllState(m_pBtnGo, getMsg(task::text::Done));
        m_pBtnGo->setEnabled(false);
        m_pRewardBox->setEnabled(false);
        break;
    }
}

void QOR_WeekTaskNodeUnit::showRewardBox(std::string_view frame)
{
    const auto picture = NSGameHelper::createSpriteFrame(frame);
    // Both states get the same picture, so the box does not change its look while pressed.
    m_pRewardBox->setPicture(MenuItem::State::Normal, picture);
    m_pRewardBox->setPicture(MenuItem::State::Selected, picture);
}

void QOR_WeekTaskNodeUnit::onSkipClicked()
{
    if (!m_task)
        return;
    // The status is tested again at the tap and must match the titles set in onResetWnd. A Taken
    // task matches neither branch and does nothing.
    if (m_task->getStatus() == Status::Finished) {
        if (m_takeReward)
            m_takeReward(m_task->getTaskID());
    } else if (m_task->getStatus() == Status::InProgress) {
        QOR_TaskNodeUnit::onSkipClicked();
    }
}

void QOR_WeekTaskNodeUnit::onRewardClicked()
{
    if (m_task && m_preview)
        m_preview(m_task->getRewardArray());
}

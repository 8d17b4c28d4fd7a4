/*
 * Shows a box as locked, openable or opened and answers a tap accordingly: only an openable one
 * reaches the page's callback, the others just show a message.
 */
#include "Game/battle/road/QOR_TrainerRoadNodeBox.h"

QOR_TrainerRoadNodeBox::QOR_TrainerRoadNodeBox(RefPtr<QOR_TrainerRoadRewardBox> box,
                                               const QOR_TrainerRoadProcess& process)
    : QOR_ResWindow("res/road_node_box.ccbi"), m_box(std::move(box)), m_process(process)
{
    QOR_BIND(m_pNodeMenu, m_pNodeEffect, m_pSpriteStatus);
    QOR_TAP(onBoxClicked);
}

void QOR_TrainerRoadNodeBox::onFinishedInitialize()
{
    // Lets the touch through to the scroll view too, so that a drag starting on a box still moves
    // the map.
    m_pNodeMenu->setSwallowsTouches(false);
}

void QOR_TrainerRoadNodeBox::setStatus(ERoadBoxStatus status)
{
    m_status = status;
    m_pNodeEffect->setVisible(status == ERoadBoxStatus::Openable);
    m_pSpriteStatus->setGrey(status == ERoadBoxStatus::Opened);
}

void QOR_TrainerRoadNodeBox::onBoxClicked()
{
    switch (m_status) {
    case ERoadBoxStatus::Locked: return showMessage(road::text::NotReached);
    case ERoadBoxStatus::Opened: return showMessage(road::text::BoxIsEmpty);
    case ERoadBoxStatus::Openable: return m_process.onBox(*m_box);
    }
}

/*
 * Draws one stage and passes a tap on to the page only while the stage is the next to be fought.
 * Locked stages keep the layout's picture, and reached ones show their master's.
 */
#include "Game/battle/road/QOR_TrainerRoadNodePass.h"

#include "Game/core/helper/Sprites.h"

QOR_TrainerRoadNodePass::QOR_TrainerRoadNodePass(RefPtr<QOR_TrainerRoadDungeon> stage,
                                                 const QOR_TrainerRoadProcess& process)
    : QOR_ResWindow("res/road_node_pass.ccbi"), m_stage(std::move(stage)), m_process(process)
{
    QOR_BIND(m_pNodeMenu, m_pNodeActivity, m_pName, m_pName1, m_pSpriteStatus);
    QOR_TAP(onDungeonClicked);
}

void QOR_TrainerRoadNodePass::onFinishedInitialize()
{
    m_pNodeMenu->setSwallowsTouches(false);
    // Taken before setStatus() can replace it, so that a reset of the road can hide the master
    // again.
    m_lockedPicture = m_pSpriteStatus->picture();
    m_pName->setText(m_stage->getName());
    m_pName1->setText(m_stage->getName());
}

void QOR_TrainerRoadNodePass::setStatus(ERoadDungeonStatus status, bool current)
{
    m_status = status;
    // The controller's current stage may already be beaten and only waiting for its box; it is
    // then neither highlighted nor open to a fight.
    m_current = current && status == ERoadDungeonStatus::NotPassed;
    m_pNodeActivity->setVisible(m_current);
    m_pSpriteStatus->setGrey(!m_current);
    if (isLocked())
        m_pSpriteStatus->setPicture(m_lockedPicture);
    else
        NSGameHelper::setSpriteFrame(m_pSpriteStatus, m_stage->getHid());
}

void QOR_TrainerRoadNodePass::onDungeonClicked()
{
    if (m_status == ERoadDungeonStatus::Passed)
        return showMessage(road::text::StagePassed);
    if (isLocked())
        return showMessage(road::text::NotReached);
    m_process.onStage(*m_stage);
}

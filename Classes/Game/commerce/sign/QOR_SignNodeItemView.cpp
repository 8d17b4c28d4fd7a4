/*
 * Fills one cell of the sign-in list from a reward and its place in the list. setData() stores the
 * two and marks the window dirty; the reset then rebuilds the reward strip and picks the caption
 * and the signed or unsigned mark. Both marks start hidden, and a reset without a reward changes
 * nothing.
 */
#include "Game/commerce/sign/QOR_SignNodeItemView.h"

#include "Game/commerce/sign/QOR_SignLayerMain.h"
#include "Game/core/helper/Holders.h"
#include "Game/core/reward/QOR_LayerIconUnitContainer.h"

using namespace sign;

Size QOR_SignNodeItemView::getUnitSize()
{
    return nodeSizeOf<QOR_SignNodeItemView>();
}

QOR_SignNodeItemView::QOR_SignNodeItemView() : QOR_ResWindow("res/notice_node_02.ccbi")
{
    bindSize("m_pNodeSize");
    QOR_BIND(m_pLabelTime, m_pNodePos, m_pNodeSigned, m_pNodeNotSign);
}

void QOR_SignNodeItemView::onFinishedInitialize()
{
    m_pNodeSigned->setVisible(false);
    m_pNodeNotSign->setVisible(false);
}

void QOR_SignNodeItemView::setData(const RefPtr<QOR_MailReward>& reward, int index)
{
    m_reward = reward;
    m_index = index;
    dirtyWindow();
}

void QOR_SignNodeItemView::onResetWnd()
{
    if (!m_reward)
        return;
    const auto strip = QOR_LayerIconUnitContainer::create(m_reward->getAllReward());
    // Moved down by half its own height: a strip 80 high sits at y -40.
    if (strip)
        strip->setPosition({0, -strip->size().height / 2});
    refill(*m_pNodePos, strip);

    // Shared by the whole sign-in window, and it matters to today's cell alone. With None, today
    // shows neither mark.
    const SignState state = QOR_SignLayerMain::m_uIsGet;
    switch (m_index) {
    case 0:
        m_pLabelTime->setText(getMsg(text::Today));
        m_pNodeNotSign->setVisible(state == SignState::Open);
        m_pNodeSigned->setVisible(state == SignState::Taken);
        break;
    case 1:
        m_pLabelTime->setText(getMsg(text::Tomorrow));
        m_pNodeNotSign->setVisible(true);
        break;
    default:
        m_pNodeNotSign->setVisible(true);
        // The place counts from 0, so index 2 reads as day 3.
        m_pLabelTime->setText(fillMsg(text::Day, m_index + 1));
        break;
    }
}

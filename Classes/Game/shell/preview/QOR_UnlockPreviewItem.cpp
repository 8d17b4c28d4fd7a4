#include "Game/shell/preview/QOR_UnlockPreviewItem.h"

#include "Game/core/helper/Sprites.h"
#include "Game/shell/preview/QOR_UnlockPreviewData.h"

#include <fmt/format.h>

QOR_UnlockPreviewItem::QOR_UnlockPreviewItem() : QOR_ResWindow("res/main_node_unlockPreview.ccbi")
{
    QOR_BIND(m_pSpriteLinkLeft, m_pSpriteLinkRight, m_pSpriteIcon, m_pSpriteFlag, m_pNodeUnlock, m_pLabelUnlock,
             m_pLabelName, m_pMenuItemBox, m_pMenuItemBoxGray);
    bindSize();
    QOR_TAP(onMenuBoxClicked);
}

QOR_UnlockPreviewItem::~QOR_UnlockPreviewItem() = default;

void QOR_UnlockPreviewItem::setData(RefPtr<QOR_UnlockPreviewData> milestone, bool notTaken)
{
    m_milestone = std::move(milestone);
    m_notTaken = notTaken;
    onResetWnd();
}

void QOR_UnlockPreviewItem::onResetWnd()
{
    if (!m_milestone)
        return;
    m_pLabelName->setText(m_milestone->getName());
    m_pLabelUnlock->setText(fmt::format("{}级解锁", m_milestone->getUnLockLv()));
    NSGameHelper::setSpriteFrame(m_pSpriteIcon, m_milestone->getIcon());

    const bool reached = m_milestone->isReached();
    m_pSpriteFlag->setVisible(reached);
    m_pMenuItemBox->setVisible(reached);
    m_pMenuItemBox->setEnabled(m_notTaken);
    m_pNodeUnlock->setVisible(!reached);
    m_pMenuItemBoxGray->setVisible(!reached);
}

void QOR_UnlockPreviewItem::placeOnLeft(bool onLeft)
{
    m_pSpriteLinkLeft->setVisible(!onLeft);
    m_pSpriteLinkRight->setVisible(onLeft);
}

void QOR_UnlockPreviewItem::hideAll()
{
    m_pSpriteLinkLeft->setVisible(false);
    m_pSpriteLinkRight->setVisible(false);
}

void QOR_UnlockPreviewItem::onMenuBoxClicked()
{
    if (m_onReward && m_milestone)
        m_onReward(*m_milestone);
}

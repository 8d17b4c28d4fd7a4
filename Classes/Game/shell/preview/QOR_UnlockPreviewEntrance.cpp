#include "Game/shell/preview/QOR_UnlockPreviewEntrance.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/shell/preview/PreviewIds.h"
#include "Game/shell/preview/QOR_FunctionUnlockPreview.h"

QOR_UnlockPreviewEntrance::QOR_UnlockPreviewEntrance() : QOR_NodeHoverEntry(/*replace=*/false)
{
    onReply(preview::msg::StatesReply, &QOR_UnlockPreviewEntrance::updateRedPoint);
    onReply(preview::msg::ClaimReply, &QOR_UnlockPreviewEntrance::updateRedPoint);
}

void QOR_UnlockPreviewEntrance::onFinishedInitialize()
{
    m_redPoint = emplaceChild<Node>();
    m_redPoint->addChild(loadSingleCcb("res/QV_UI_Cannon_prompt.ccbi"));
    QOR_NodeHoverEntry::onFinishedInitialize();
}

void QOR_UnlockPreviewEntrance::onResetWnd()
{
    QOR_NodeHoverEntry::onResetWnd();
    updateRedPoint();
}

void QOR_UnlockPreviewEntrance::updateRedPoint()
{
    const auto* road = findFunction<QOR_FunctionUnlockPreview>();
    m_redPoint->setVisible(road && road->checkRedPoint());
}

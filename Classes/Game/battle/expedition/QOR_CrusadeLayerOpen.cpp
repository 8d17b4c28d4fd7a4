/*
 * Shows how many keys it takes to open the expedition and whether the player has them. Confirming
 * sends the request and closes the popup, leaving the answer to QOR_CrusadeLayerMain::onOpenReply.
 */
#include "Game/battle/expedition/QOR_CrusadeLayerOpen.h"

#include <fmt/format.h>

QOR_CrusadeLayerOpen::QOR_CrusadeLayerOpen() : CrusadePopup("res/open_use_key.ccbi")
{
    QOR_BIND(m_pNotEnoughNode, m_pEnoughNode, m_pUseNum, m_pKeyNum);
    QOR_TAP(onCommitClicked);
    bindClose("onBackClicked");
    bindClose("onMiddlebackClicked");
}

void QOR_CrusadeLayerOpen::onResetWnd()
{
    const u8 needed = today().getusekeyNum();
    m_pUseNum->setText(std::to_string(needed));
    m_pKeyNum->setText(fmt::format("x{}", needed));
    // An exact match is enough: with 3 needed, 3 keys show m_pEnoughNode and 2 show
    // m_pNotEnoughNode.
    setEnoughType(today().getKeyNum() >= needed);
}

void QOR_CrusadeLayerOpen::setEnoughType(bool enough)
{
    m_pEnoughNode->setVisible(enough);
    m_pNotEnoughNode->setVisible(!enough);
}

void QOR_CrusadeLayerOpen::onCommitClicked()
{
    QOR_FunctionCrusade::SendCrusadeOpern();
    showLoading();
    popWindow();
}

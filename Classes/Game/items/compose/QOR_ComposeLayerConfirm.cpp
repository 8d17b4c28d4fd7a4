/*
 * Shows the price and cool-down of a pending compose and runs the stored callback when the player
 * agrees. The setters for price and cool-down only store their values, so onResetWnd has to follow
 * them to fill the labels.
 */
#include "Game/items/compose/QOR_ComposeLayerConfirm.h"

#include "Game/core/Theme.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/items/compose/ComposeIds.h"

using namespace compose;

QOR_ComposeLayerConfirm::QOR_ComposeLayerConfirm() : QOR_ResWindow("res/chongzhu_layer_confirm.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pLabelTarget, m_pLabelCD, m_pLabelCoinCost);
    QOR_TAP(onConfirmClicked);
    bindClose("onCancelClicked");
}

bool QOR_ComposeLayerConfirm::canPay() const
{
    return instance<QOR_RoleData>().getCoin() >= m_coinCost;
}

void QOR_ComposeLayerConfirm::onResetWnd()
{
    NSGameHelper::LabelFormatNumber(m_pLabelCoinCost, m_coinCost);
    m_pLabelCoinCost->setTextColor(canPay() ? theme::Gold : theme::Red);
    m_pLabelCD->setText(canPay() ? fillMsg(text::CoolDownHours, m_coolDown) : getMsg(text::CannotAfford));
}

void QOR_ComposeLayerConfirm::onConfirmClicked()
{
    // The coins are checked again on the tap, since they may have changed since the labels were
    // filled; a refusal leaves the window open.
    if (!canPay())
        return showMessage(common::text::TooFewCoins);
    if (m_onAgreed)
        m_onAgreed();
    popWindow();
}

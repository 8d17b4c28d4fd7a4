/*
 * Shows the month card in one of two states, depending on whether it has days left, and checks
 * each tap against the card data at hand before a request goes out. The window keeps no copy of
 * that data: onResetWnd and the tap handlers read it from the controller. Replies to the info, buy
 * and draw requests just call dirtyWindow.
 */
#include "Game/commerce/monthcard/QOR_LayerAprCard.h"

#include "Game/commerce/monthcard/MonthCardIds.h"
#include "Game/commerce/monthcard/QOR_FunctionAprCardInterface.h"
#include "Game/core/function/QOR_FunctionManager.h"

#include <algorithm>

using namespace monthcard;

QOR_LayerAprCard::QOR_LayerAprCard() : FeatureWindow("res/functiong_layer_yueka.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pTTFPayGold, m_pTTFReachLimit, m_pTTFLastDay, m_pTTFCost, m_pTTFGetGold, m_pHaveCard, m_pHaveBuy);
    QOR_TAP(onGoChargeClicked, onBuyClicked, onReceiveClicked);
    bindClose("onCloseClick");
    for (const MessageId id : {msg::InfoReply, msg::BuyReply, msg::DrawReply})
        onReply(id, &QOR_LayerAprCard::dirtyWindow);
}

void QOR_LayerAprCard::onResetWnd()
{
    const QOR_AprCardData& card = controller().getCard();
    const bool running = card.getLeftDay() != 0;
    if (!running) {
        m_pTTFPayGold->setText(std::to_string(card.getNeedPayGold()));
        // What is still to be paid, never below 0: with 300 needed, 120 paid gives 180 and 450
        // paid gives 0. The i64 casts let the difference go negative before max cuts it off.
        m_pTTFCost->setText(std::to_string(std::max<i64>(i64{card.getNeedPayGold()} - i64{card.getPayGold()}, 0)));
        m_pTTFReachLimit->setText(std::to_string(card.getMonthPrice()));
    }
    // The names mislead: m_pHaveBuy is the node shown while a card runs, m_pHaveCard the one shown
    // while none does.
    m_pHaveBuy->setVisible(running);
    m_pHaveCard->setVisible(!running);
    m_pTTFLastDay->setText(std::to_string(card.getLeftDay()));
    m_pTTFGetGold->setText(std::to_string(card.getGetGold()));
}

void QOR_LayerAprCard::onBuyClicked()
{
    const QOR_AprCardData& card = controller().getCard();
    if (card.getLeftDay() != 0)
        showMessage(text::CardRunning);
    else if (card.getPayGold() >= card.getNeedPayGold())
        QOR_FunctionAprCardInterface::sendActivity_Month_Buy();
    else
        showMessage(text::PayMore);
}

void QOR_LayerAprCard::onReceiveClicked()
{
    const QOR_AprCardData& card = controller().getCard();
    // Tested before the days left, so a player who has drawn today hears that even when no days
    // remain.
    if (card.getIsDraw())
        showMessage(text::DrawnToday);
    else if (card.getLeftDay() != 0)
        QOR_FunctionAprCardInterface::sendActivity_Month_Draw();
    else
        showMessage(text::NoCard);
}

void QOR_LayerAprCard::onGoChargeClicked()
{
    popWindow();
    enterFunction(FunctionType::RechargeShop);
}

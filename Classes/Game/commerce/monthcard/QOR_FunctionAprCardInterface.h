/*
 * Declares the function object that owns the month card's data. Loading it sends the info request,
 * the reply fills the data, and the card's window reads it through the const reference from
 * getCard.
 */
#pragma once

#include "Game/commerce/monthcard/QOR_AprCardData.h"
#include "Game/core/function/QOR_Function.h"

/// The month card's state from the server, and its purchase and daily draw.
class QOR_FunctionAprCardInterface : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::AprCard;

    QOR_FunctionAprCardInterface();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override { sendActivity_Month(); }

    bool allowShow() const { return true; }
    const QOR_AprCardData& getCard() const { return *m_card; }

    static void sendActivity_Month();
    static void sendActivity_Month_Buy();
    static void sendActivity_Month_Draw();

private:
    void recvActivity_Month(QOR_MsgBuffer& reply);
    void recvActivity_Month_Buy(QOR_MsgBuffer& reply);
    void recvActivity_Month_Draw(QOR_MsgBuffer& reply);

    // Built with the object and not on the first reply, so getCard has something to refer to
    // before the server has answered.
    RefPtr<QOR_AprCardData> m_card = make<QOR_AprCardData>();
};

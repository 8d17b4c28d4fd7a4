/*
 * Exchanges the month card's messages with the server and builds its main window and its entrance.
 * The three requests carry nothing but their message id, and each reply reaches the handler that
 * the constructor registered for it. Only the info reply rewrites the card's data; the buy and
 * draw replies bring a result that is shown as a text. All three handlers end with the same change
 * event, so a listener need not know which reply came in.
 */
#include "Game/commerce/monthcard/QOR_FunctionAprCardInterface.h"

#include "Engine/loop/Events.h"
#include "Game/commerce/monthcard/MonthCardIds.h"
#include "Game/commerce/monthcard/QOR_ApCardEntrance.h"
#include "Game/commerce/monthcard/QOR_LayerAprCard.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/window/QOR_ResWindow.h"

using namespace monthcard;

namespace {

constexpr ResultText kBuyTexts[] = {{BuyResult::Bought, text::Bought},
                                    {BuyResult::NoGold, text::NoGold},
                                    {BuyResult::Refused, text::BuyRefused},
                                    {BuyResult::Running, text::CardRunning}};
constexpr ResultText kDrawTexts[] = {
    {DrawResult::Drawn, text::Drawn}, {DrawResult::Failed, text::DrawFailed}, {DrawResult::Refused, text::DrawRefused}};

} // namespace

QOR_FunctionAprCardInterface::QOR_FunctionAprCardInterface() : QOR_Function(kType)
{
    onReply(msg::InfoReply, &QOR_FunctionAprCardInterface::recvActivity_Month);
    onReply(msg::BuyReply, &QOR_FunctionAprCardInterface::recvActivity_Month_Buy);
    onReply(msg::DrawReply, &QOR_FunctionAprCardInterface::recvActivity_Month_Draw);
}

RefPtr<engine::Node> QOR_FunctionAprCardInterface::createMainWindow(const std::any&)
{
    return makeWindow<QOR_LayerAprCard>();
}

RefPtr<engine::Node> QOR_FunctionAprCardInterface::createEntrance()
{
    return makeWindow<QOR_ApCardEntrance>();
}

void QOR_FunctionAprCardInterface::sendActivity_Month()
{
    sendRequest(msg::Info);
}

void QOR_FunctionAprCardInterface::sendActivity_Month_Buy()
{
    sendRequest(msg::Buy);
}

void QOR_FunctionAprCardInterface::sendActivity_Month_Draw()
{
    sendRequest(msg::Draw);
}

void QOR_FunctionAprCardInterface::recvActivity_Month(QOR_MsgBuffer& reply)
{
    // The reply is read into the existing object before the event goes out, so a listener that
    // calls getCard already sees the new values.
    m_card->readMsgBuffer(reply);
    engine::events::dispatch(kChangedEvent);
}

void QOR_FunctionAprCardInterface::recvActivity_Month_Buy(QOR_MsgBuffer& reply)
{
    // The result only selects a text from the table; the days left and the gold in m_card stay as
    // the last info reply set them.
    QOR_ResWindow::showResult(reply.next<BuyResult>(), kBuyTexts);
    engine::events::dispatch(kChangedEvent);
}

void QOR_FunctionAprCardInterface::recvActivity_Month_Draw(QOR_MsgBuffer& reply)
{
    QOR_ResWindow::showResult(reply.next<DrawResult>(), kDrawTexts);
    engine::events::dispatch(kChangedEvent);
}

void QOR_ApCardEntrance::onEnterFunction(QOR_ResultDetail& detail)
{
    QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
    QOR_Function* card = getTargetFunction();
    const RefPtr<engine::Node> window = scene && card ? card->createMainWindow({}) : nullptr;
    // Without a current main scene, a target function or a window, `detail` stays as the caller
    // passed it. It is reset only once the window has been pushed.
    if (!window)
        return;
    scene->pushDetailWindow(window);
    detail = {};
}

#include "Game/commerce/monthcard/QOR_FunctionAprCardInterface.h"

#include "Engine/loop/Events.h"
#include "Game/commerce/monthcard/MonthCardIds.h"
#include "Game/commerce/monthcard/QOR_ApCardEntrance.h"
#include "Game/commerce/monthcard/QOR_LayerAprCard.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/window/QOR_ResWindow.h"

using namespace monthcard;

namespace {

constexpr ResultText kBuyTexts[] = {
    {0, text::Bought}, {1, text::NoGold}, {2, text::BuyRefused}, {3, text::CardRunning}};
constexpr ResultText kDrawTexts[] = {{0, text::Drawn}, {1, text::DrawFailed}, {2, text::DrawRefused}};

} // namespace

QOR_FunctionAprCardInterface::QOR_FunctionAprCardInterface() : QOR_Function(kType)
{
    msgRegister(msg::InfoReply, msg::BuyReply, msg::DrawReply);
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

void QOR_FunctionAprCardInterface::onMsgDeliver(MessageId id, QOR_MsgBuffer& buffer)
{
    if (id == msg::InfoReply)
        m_card->readMsgBuffer(buffer);
    else
        QOR_ResWindow::showResult(buffer.next<u8>(), id == msg::BuyReply ? std::span<const ResultText>(kBuyTexts)
                                                                         : std::span<const ResultText>(kDrawTexts));
    engine::events::dispatch(kChangedEvent);
}

void QOR_ApCardEntrance::onEnterFunction(QOR_ResultDetail& detail)
{
    QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
    QOR_Function* card = getTargetFunction();
    const RefPtr<engine::Node> window = scene && card ? card->createMainWindow({}) : nullptr;
    if (!window)
        return;
    scene->pushDetailWindow(window);
    detail = {};
}

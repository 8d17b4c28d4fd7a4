/*
 * Takes an account from renewed stores to the home scene. The replies that registerMsgs asks for
 * are only counted; the second one ends the wait, drops the handlers and replaces the scene.
 */
#include "Game/core/loader/QOR_DataCenter.h"

#include "Engine/services/Host.h"
#include "Game/core/Hooks.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/RoleIds.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/window/QOR_ResWindow.h"

namespace {

constexpr int kAwaitedReplies = 2;

} // namespace

void QOR_DataCenter::onLoading()
{
    destroyLoadingInstance();
    loadNetworkData();
    m_destroyed = false;
}

void QOR_DataCenter::onDestroy()
{
    // The flag is set before the stores are told, so a nested or repeated call does nothing. It
    // starts as true, so nothing is told before the first onLoading.
    if (!std::exchange(m_destroyed, true))
        tellStoresOfDestruction();
}

void QOR_DataCenter::registerMsgs()
{
    // Starts from no handlers and a count of zero, whatever an earlier wait left behind.
    unregisterMsgs();
    onReply(role::msg::InfoReply, &QOR_DataCenter::onAwaitedReply);
    onReply(hooks::noticesReply(), &QOR_DataCenter::onAwaitedReply);
}

void QOR_DataCenter::unregisterMsgs()
{
    removeAllProtocol();
    m_replies = 0;
}

void QOR_DataCenter::send_message_notice()
{
    hooks::requestNotices();
}

void QOR_DataCenter::onAwaitedReply()
{
    if (++m_replies >= kAwaitedReplies)
        onLoadingComplete();
}

void QOR_DataCenter::onLoadingComplete()
{
    unregisterMsgs();
    QOR_ResWindow::removeLoading();
    engine::host().notifyEnterGame();
    const auto scene = QOR_SceneMain::scene(FunctionType::Home);
    scene->showGameNotice();
    engine::scenes::replace(scene);
    scene->pushMsg(hooks::makeOwedTutorial());
}

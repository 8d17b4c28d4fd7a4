/*
 * Makes the chat's windows; the three public openers share openOn and differ in the conversation
 * they choose.
 */
#include "Game/social/chat/QOR_FunctionChat.h"

#include "Game/core/scene/DetailWindows.h"
#include "Game/social/chat/QOR_LayerChatMain.h"
#include "Game/social/chat/QOR_NodeChatEntrance.h"

QOR_FunctionChat::QOR_FunctionChat() : QOR_Function(kType) {}

// Chooses the conversation before the window is pushed, so it appears on the right one. The choice
// uses the partner list and table that QOR_LayerChatMain builds in onFinishedInitialize, so
// makeWindow must have initialised the window by then.
template <class Choose>
void QOR_FunctionChat::openOn(Choose choose)
{
    const RefPtr<QOR_LayerChatMain> window = makeWindow<QOR_LayerChatMain>();
    if (!window)
        return;
    choose(*window);
    pushDetailWindow(window);
}

RefPtr<engine::Node> QOR_FunctionChat::createMainWindow(const std::any&)
{
    return makeWindow<QOR_LayerChatMain>();
}

RefPtr<engine::Node> QOR_FunctionChat::createEntrance()
{
    return makeWindow<QOR_NodeChatEntrance>();
}

void QOR_FunctionChat::ChatByUID(u32 roleId)
{
    openOn([roleId](QOR_LayerChatMain& window) { window.ChatByUID(roleId); });
}

void QOR_FunctionChat::ChatByName(const std::string& name)
{
    openOn([&name](QOR_LayerChatMain& window) { window.ChatByName(name); });
}

void QOR_FunctionChat::chatInFamily()
{
    openOn([](QOR_LayerChatMain& window) { window.chatInFamily(); });
}

#include "Game/social/chat/QOR_FunctionChat.h"

#include "Game/core/scene/DetailWindows.h"
#include "Game/social/chat/QOR_LayerChatMain.h"
#include "Game/social/chat/QOR_NodeChatEntrance.h"

namespace {

template <class Choose>
void openOn(Choose choose)
{
    QOR_FunctionChat* chat = QOR_FunctionChat::getInstance();
    if (!chat)
        return;
    const RefPtr<QOR_LayerChatMain> window = chat->makeWindow<QOR_LayerChatMain>();
    if (!window)
        return;
    choose(*window);
    pushDetailWindow(window);
}

} // namespace

QOR_FunctionChat::QOR_FunctionChat() : QOR_Function(kType)
{
    s_instance = this;
}

QOR_FunctionChat::~QOR_FunctionChat()
{
    if (s_instance == this)
        s_instance = nullptr;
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

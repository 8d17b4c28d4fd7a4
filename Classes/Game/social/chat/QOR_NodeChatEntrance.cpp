/*
 * Draws a floating button that opens the chat on a tap and follows the finger on a drag. New
 * messages, offline messages and read events lead to onResetWnd, which picks the animation. A
 * touch passes through began, moved and ended, with m_ready false in between so that a second
 * touch is refused.
 */
#include "Game/social/chat/QOR_NodeChatEntrance.h"

#include "Game/core/scene/DetailWindows.h"
#include "Game/social/chat/QOR_ChatDataCenter.h"

using namespace chat;

namespace {

constexpr float kDragDistance = 80;
constexpr Vec2 kPlace{50, 295};

} // namespace

QOR_NodeChatEntrance::QOR_NodeChatEntrance() : QOR_FunctionEntrance("res/chat_node_btn.ccbi")
{
    QOR_BIND(m_pSprite, m_pMenu);
    bindSize("m_pSprite");
    QOR_TAP(onChatClick);
    onReply(msg::Message, &QOR_NodeChatEntrance::onResetWnd);
    onReply(msg::OfflineReply, &QOR_NodeChatEntrance::onResetWnd);
    listen(kReadEvent, [this] { onResetWnd(); });
}

void QOR_NodeChatEntrance::onFinishedInitialize()
{
    // The button answers touches itself, so that it can be dragged.
    m_pMenu->setEnabled(false);
    // Measured from a 640 wide area centred on the screen: at a width of 1136, x is 248 + 50 =
    // 298.
    setPosition({(engine::screenSize().width - 640) / 2 + kPlace.x, kPlace.y});
    QOR_FunctionEntrance::onFinishedInitialize();
}

void QOR_NodeChatEntrance::onEnter()
{
    QOR_FunctionEntrance::onEnter();
    setTouchMode(engine::TouchMode::Swallow);
    m_ready = true;
}

void QOR_NodeChatEntrance::onResetWnd()
{
    QOR_FunctionEntrance::onResetWnd();
    if (!animator())
        return;
    if (QOR_ChatDataCenter::hasUnreadWorldMsg() || QOR_ChatDataCenter::hasUnreadPrivateMsg()) {
        // The finished animation asks again, so it repeats until nothing is unread.
        animator()->setOnFinished(guarded([this] { onResetWnd(); }));
        animator()->play("active");
    } else {
        animator()->setOnFinished({});
        animator()->play("noactive");
    }
}

bool QOR_NodeChatEntrance::onTouchBegan(const engine::Touch& touch)
{
    const Vec2 centre = worldPosition();
    if (!m_ready || (touch.position - centre).length() >= m_pSprite->size().width / 2)
        return false;
    m_start = touch.position;
    m_last = touch.position;
    m_ready = false;
    return true;
}

void QOR_NodeChatEntrance::onTouchMoved(const engine::Touch& touch)
{
    setPosition(position() + (touch.position - m_last));
    m_last = touch.position;
}

void QOR_NodeChatEntrance::onTouchEnded(const engine::Touch& touch)
{
    m_ready = true;
    // Compares start and end, cutting off the fraction: 80.9 is still a tap, 81 a drag.
    if (int((touch.position - m_start).length()) > kDragDistance)
        return;
    if (QOR_Function* chat = getTargetFunction())
        pushDetailWindow(chat->createMainWindow({}));
}

#include "Game/social/broadcast/QOR_LayerSystemMsg.h"

#include "Game/core/widgets/QOR_RichText.h"
#include "Game/social/broadcast/BroadcastIds.h"
#include "Game/social/broadcast/QOR_SystemRemoteMsg.h"

namespace {

constexpr float kFontSize = 20;
constexpr float kScrollSeconds = 8;

/// Empty when no broadcast with a text waits.
std::string takeNextText()
{
    while (const auto message = instance<QOR_SystemRemoteMsg>().popFront()) {
        if (std::string text = message->getDisplayString(); !text.empty())
            return text;
    }
    return {};
}

} // namespace

QOR_LayerSystemMsg::QOR_LayerSystemMsg() : QOR_MsgWindow("res/message_layer_header.ccbi")
{
    QOR_BIND(m_pTextTemplate, m_pNode);
    for (const MessageId id : broadcast::msg::All)
        onReply(id, &QOR_LayerSystemMsg::onBroadcast);
}

void QOR_LayerSystemMsg::onFinishedInitialize()
{
    m_pTextTemplate->setVisible(false);
    onMsgScrollOver();
}

void QOR_LayerSystemMsg::onBroadcast()
{
    // The queue registered first, and so has the broadcast by now.
    if (!m_busy)
        onMsgScrollOver();
}

void QOR_LayerSystemMsg::onMsgScrollOver()
{
    const std::string text = takeNextText();
    m_busy = !text.empty();
    root()->setVisible(m_busy);
    if (m_busy)
        scrollMsg(text);
}

void QOR_LayerSystemMsg::scrollMsg(std::string_view markup)
{
    auto* text = m_pNode->emplaceChild<QOR_RichText>();
    text->setFontSize(kFontSize);
    text->setRichText(markup);
    const auto [width, height] = text->size();
    text->setAnchor(engine::anchor::TopRight);
    text->setPosition({m_pNode->size().width + width, height});
    text->run(act::sequence(
        {act::moveTo(kScrollSeconds, {-width, height}), act::removeSelf(), act::call([this] { onMsgScrollOver(); })}));
}

/*
 * Shows a message with either one middle button or a left and right pair, and closes after any
 * answer. The caller sets the title and then calls one form of setShowDetail, which picks the
 * buttons, stores the callbacks and lays out the message. Taps lead through answer, which runs the
 * stored callback and pops the window.
 */
#include "Game/core/dialogs/QOR_LayerDialogMessage.h"

#include "Game/core/Theme.h"
#include "Game/core/helper/Fitting.h"

namespace {

constexpr float kMessageFontSize = 24;

/// Without a title the layout's stays.
void retitle(Button& button, std::string_view title)
{
    if (!title.empty())
        button.setTitle(title);
}

} // namespace

QOR_LayerDialogMessage::QOR_LayerDialogMessage()
    : QOR_ResWindow("res/message_layer_popupmessage.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pBtnLeft, m_pBtnRight, m_pBtnMiddle, m_pNodeContainer, m_pTextTitle, m_pMenuClose);
    // The handlers read the callback members at the time of the tap, so setShowDetail can fill
    // them after construction.
    bindTap("onConfirmClicked", [this] { answer(m_onLeft); });
    bindTap("onBackClicked", [this] { answer(m_onRight); });
    bindTap("onConfirmClicked2", [this] { answer(m_onMiddle); });
    bindTap("onCloseClick", [this] { answer(m_onClose); });
}

void QOR_LayerDialogMessage::onFinishedInitialize()
{
    m_view = m_pNodeContainer->emplaceChild<ScrollView>(m_pNodeContainer->size());
}

RefPtr<Label> QOR_LayerDialogMessage::createMessage(std::string_view text)
{
    const auto label = make<Label>(text, kMessageFontSize);
    label->setTextColor(theme::Text);
    label->setAlign(engine::Align::Center);
    return label;
}

void QOR_LayerDialogMessage::setTitle(std::string_view title)
{
    m_pTextTitle->setText(title);
}

Size QOR_LayerDialogMessage::getViewSize() const
{
    // Gives a zero size until onFinishedInitialize has made the view.
    return m_view ? m_pNodeContainer->size() : Size();
}

// Needs the view from onFinishedInitialize, except for a null message, which is refused before the
// view is touched.
bool QOR_LayerDialogMessage::setShowMessage(const RefPtr<Node>& message)
{
    if (!message)
        return false;
    const Size room = getViewSize();
    // The width has to be set before the height is measured below, since wrapped lines make a
    // label taller.
    if (auto* label = engine::as<Label>(message))
        label->setBox({room.width, 0});
    // The view closes in around a short message, which so stands midway between the title and the buttons.
    const float height = std::min(message->size().height, room.height);
    // In a room 300 high, a message of 100 gives a view of 100 at y 100 that does not scroll. A
    // message of 500 gives a view of 300 at y 0 that does.
    m_view->setSize({room.width, height});
    m_view->setY((room.height - height) / 2);
    m_view->setTouchEnabled(message->size().height > height);
    return NSGameHelper::showFromTop(*m_view, message);
}

void QOR_LayerDialogMessage::setShowDetail(std::string_view button, const RefPtr<Node>& message, Callback onButton)
{
    showButtons(false);
    // Leaves the middle button as the one way to answer, so onButton is not bypassed by closing.
    m_pMenuClose->setVisible(false);
    retitle(*m_pBtnMiddle, button);
    m_onMiddle = std::move(onButton);
    setShowMessage(message);
}

void QOR_LayerDialogMessage::setShowDetail(std::string_view left, std::string_view right, const RefPtr<Node>& message,
                                           Callback onLeft, Callback onRight, Callback onClose)
{
    showButtons(true);
    retitle(*m_pBtnLeft, left);
    retitle(*m_pBtnRight, right);
    m_onLeft = std::move(onLeft);
    m_onRight = std::move(onRight);
    m_onClose = std::move(onClose);
    setShowMessage(message);
}

void QOR_LayerDialogMessage::showButtons(bool pair)
{
    m_pBtnLeft->setVisible(pair);
    m_pBtnRight->setVisible(pair);
    m_pBtnMiddle->setVisible(!pair);
}

// Taken by value, so the running callback stays intact even if it sets new ones on this dialog. It
// runs before the window is popped, and an empty one just closes.
void QOR_LayerDialogMessage::answer(Callback callback)
{
    if (callback)
        callback();
    popWindow();
}

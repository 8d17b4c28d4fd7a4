#include "Game/core/dialogs/PassingText.h"

PassingText::PassingText(std::string layoutPath, std::string_view text)
    : QOR_ResWindow(std::move(layoutPath)), m_text(text)
{
    QOR_BIND(m_pTextMessage);
}

void PassingText::onFinishedInitialize()
{
    onResetWnd();
    // By the clock, because the timeline's end is not reported to a window whose scene was covered meanwhile.
    runAfter(animator()->duration("Default Timeline"), [this] { popWindow(); });
}

void PassingText::setMsg(std::string_view text)
{
    m_text = text;
    onResetWnd();
}

void PassingText::onResetWnd()
{
    m_pTextMessage->setText(m_text);
}

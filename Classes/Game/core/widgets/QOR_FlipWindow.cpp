#include "Game/core/widgets/QOR_FlipWindow.h"

QOR_FlipWindow::QOR_FlipWindow()
{
    setTouchMode(engine::TouchMode::Share);
}

void QOR_FlipWindow::setCallBack(Callback onRight, Callback onLeft)
{
    m_onRight = std::move(onRight);
    m_onLeft = std::move(onLeft);
}

void QOR_FlipWindow::onTouchEnded(const engine::Touch& touch)
{
    const float swipe = touch.position.x - touch.start.x;
    if (std::abs(swipe) <= m_delta || !containsWorldPoint(touch.position))
        return;
    if (const Callback callback = swipe > 0 ? m_onRight : m_onLeft)
        callback(*this);
}

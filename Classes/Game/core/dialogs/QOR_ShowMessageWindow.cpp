/*
 * Fits a toast's plate to its text and, on entering, rearranges the toasts that share its parent.
 * The new one keeps its place, while the earlier ones are walked from the last child back and
 * either moved up or closed.
 */
#include "Game/core/dialogs/QOR_ShowMessageWindow.h"

#include <ranges>

namespace {

constexpr float kWidestLine = 520;
constexpr Size kPadding{32, 18};
constexpr float kGap = 8;
constexpr int kMostShown = 4;

} // namespace

QOR_ShowMessageWindow::QOR_ShowMessageWindow(std::string_view text) : PassingText("res/message_layer_title.ccbi", text)
{
    QOR_BIND(m_pNodePlate);
}

void QOR_ShowMessageWindow::onResetWnd()
{
    PassingText::onResetWnd();
    // Clearing the box first gives the width of the unwrapped text, so only a text wider than 520
    // is wrapped.
    m_pTextMessage->setBox({});
    if (m_pTextMessage->size().width > kWidestLine)
        m_pTextMessage->setBox({kWidestLine, 0});
    const Size text = m_pTextMessage->size();
    m_pNodePlate->setSize({text.width + 2 * kPadding.width, text.height + 2 * kPadding.height});
}

void QOR_ShowMessageWindow::onEnter()
{
    PassingText::onEnter();
    // When a covered scene comes back, its toasts are stacked already.
    if (position().y == 0)
        stackEarlierToasts();
}

void QOR_ShowMessageWindow::stackEarlierToasts()
{
    float top = m_pNodePlate->size().height / 2;
    int shown = 1;
    const RefList<Node> siblings = parent()->children();
    for (Node* sibling : siblings | std::views::reverse) {
        auto* earlier = engine::as<QOR_ShowMessageWindow>(sibling);
        if (!earlier || earlier == this)
            continue;
        // The count starts at 1 for this toast, so three earlier ones stay. A repeated message is
        // closed before the count rises and takes no place.
        if (earlier->getMsg() == getMsg() || ++shown > kMostShown) {
            earlier->popWindow();
            continue;
        }
        const float height = earlier->m_pNodePlate->size().height;
        // With plates 60 high, top starts at 30, so the first earlier toast goes to 68 and the
        // next to 136.
        earlier->setY(top + kGap + height / 2);
        top += kGap + height;
    }
}

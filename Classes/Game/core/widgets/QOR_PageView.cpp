#include "Game/core/widgets/QOR_PageView.h"

#include <algorithm>

namespace {

constexpr int kFirstPageTag = 10010;
constexpr float kShortestTurn = 50;
constexpr float kReturnSeconds = 0.1f;
constexpr float kTurnSeconds = 0.15f;
constexpr float kJumpSeconds = 0.5f;

} // namespace

QOR_PageView::QOR_PageView(Size viewSize, QOR_PageViewDelegate& delegate, engine::Direction direction)
    : ScrollView(viewSize, direction), m_delegate(&delegate), m_pageSize(delegate.pageSize())
{}

Vec2 QOR_PageView::pitch() const
{
    return direction() == engine::Direction::Horizontal ? Vec2(m_pageSize.width, 0) : Vec2(0, m_pageSize.height);
}

void QOR_PageView::addPage(const RefPtr<Node>& page)
{
    const Vec2 corner = pitch() * float(m_count);
    page->setPosition(page->position() + corner + m_pageSize.center());
    container().addChild(page, page->z(), kFirstPageTag + m_count++);
    setContentSize({corner.x + m_pageSize.width, corner.y + m_pageSize.height});
}

Node* QOR_PageView::getPageAtIndex(int index) const
{
    return index >= 0 && index < m_count ? container().childByTag(kFirstPageTag + index) : nullptr;
}

void QOR_PageView::goToPage(int index)
{
    scrollToPage(index, kJumpSeconds);
}

void QOR_PageView::scrollToPage(int index, float seconds)
{
    m_current = std::clamp(index, 0, std::max(0, m_count - 1));
    setContentOffsetInDuration(-pitch() * float(m_current), seconds);
}

void QOR_PageView::setContentOffset(Vec2 offset)
{
    setOffset(offset);
    m_delegate->onPageOffsetChanged(*this);
}

void QOR_PageView::setContentOffsetInDuration(Vec2 offset, float seconds)
{
    animateOffset(offset, seconds);
    m_delegate->onPageScrolled(*this);
}

bool QOR_PageView::onTouchBegan(const engine::Touch& touch)
{
    if (m_pageSize.isEmpty() || !containsWorldPoint(touch.position))
        return false;
    container().stopAllActions();
    m_dragStart = offset();
    return true;
}

float QOR_PageView::dragged(const engine::Touch& touch) const
{
    const Vec2 way = toLocal(touch.position) - toLocal(touch.start);
    return direction() == engine::Direction::Horizontal ? way.x : way.y;
}

void QOR_PageView::onTouchMoved(const engine::Touch& touch)
{
    if (std::abs(dragged(touch)) >= kShortestTurn)
        engine::touches::takeOver(*this);
    setContentOffset(m_dragStart + pitch() / pitch().length() * dragged(touch));
}

void QOR_PageView::onTouchEnded(const engine::Touch& touch)
{
    adjust(dragged(touch));
}

void QOR_PageView::onTouchCancelled(const engine::Touch&)
{
    adjust(0);
}

void QOR_PageView::adjust(float moved)
{
    if (std::abs(moved) < kShortestTurn) {
        scrollToPage(m_current, kReturnSeconds);
        return;
    }
    const int pages = int(std::abs(moved) / pitch().length()) + 1;
    scrollToPage(m_current + (moved < 0 ? pages : -pages), kTurnSeconds);
}

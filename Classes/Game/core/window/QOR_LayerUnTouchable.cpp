/*
 * Makes layers that swallow the touches inside their rectangle. The creators begin with a dimmed
 * layer of the screen's size, then shorten it for the bars or give it a content node to watch. On
 * entering, a shortened layer may grow over the menu's strip, and the touch test follows because
 * it reads the current rectangle.
 */
#include "Game/core/window/QOR_LayerUnTouchable.h"

#include "Game/core/scene/QOR_SceneMain.h"

namespace {

constexpr Color kDim = engine::color::Black.withAlpha(120);
constexpr float kBarHeight = QOR_SceneMain::kMainMenuHeight;

} // namespace

QOR_LayerUnTouchable::QOR_LayerUnTouchable() : QOR_LayerUnTouchable(engine::screenSize())
{
    // Only this constructor fills the layer; the one with a size leaves it invisible.
    setFill(kDim);
}

QOR_LayerUnTouchable::QOR_LayerUnTouchable(Size size)
{
    setTouchMode(engine::TouchMode::Swallow);
    setSize(size);
    center();
}

RefPtr<QOR_LayerUnTouchable> QOR_LayerUnTouchable::createLowerBy(float height)
{
    const auto blocker = make<QOR_LayerUnTouchable>();
    // The position is still that of the full-size layer, so the caller must place the blocker
    // anew.
    blocker->setSize({blocker->size().width, blocker->size().height - height});
    return blocker;
}

RefPtr<QOR_LayerUnTouchable> QOR_LayerUnTouchable::create1()
{
    const auto blocker = createLowerBy(kBarHeight);
    blocker->top();
    blocker->m_menuStrip = kBarHeight;
    return blocker;
}

RefPtr<QOR_LayerUnTouchable> QOR_LayerUnTouchable::create12()
{
    // Two bars less and centred leaves one bar free at each end: on a screen 1280 high with bars
    // of 100, it is 1080 high and starts at 100.
    const auto blocker = createLowerBy(2 * kBarHeight);
    blocker->center();
    blocker->m_menuStrip = kBarHeight;
    return blocker;
}

RefPtr<QOR_LayerUnTouchable> QOR_LayerUnTouchable::createModel(Node* content, std::function<void()> onOutside)
{
    const auto blocker = make<QOR_LayerUnTouchable>();
    blocker->m_content = content;
    blocker->m_onOutside = std::move(onOutside);
    return blocker;
}

void QOR_LayerUnTouchable::center()
{
    setPosition(engine::screenSize().center() - size().center());
}

void QOR_LayerUnTouchable::top()
{
    setPosition({0, engine::screenSize().height - size().height});
}

void QOR_LayerUnTouchable::buttom()
{
    setPosition({});
}

void QOR_LayerUnTouchable::onEnter()
{
    ColorLayer::onEnter();
    // Where a window hides the main menu, as the family's home does, its strip would show and take the touches of
    // what lies below the popup.
    if (m_menuStrip == 0 || !QOR_SceneMain::mainMenuHidden())
        return;
    // Height and position change together to keep the top edge in place: 1080 from 100 becomes
    // 1180 from 0.
    setSize({size().width, size().height + m_menuStrip});
    setPosition({position().x, position().y - m_menuStrip});
    // Without this, each further entry would add the strip again.
    m_menuStrip = 0;
}

bool QOR_LayerUnTouchable::onTouchBegan(const engine::Touch& touch)
{
    // In screen space, so that the blocker also holds under a window that has been moved.
    return Rect{position(), size()}.contains(touch.position);
}

void QOR_LayerUnTouchable::onTouchEnded(const engine::Touch& touch)
{
    // The content is held weakly, and is null once it has gone or when none was given; the touch
    // then does nothing.
    if (m_onOutside && m_content && m_content->isVisible() && !m_content->containsWorldPoint(touch.position))
        m_onOutside();
}

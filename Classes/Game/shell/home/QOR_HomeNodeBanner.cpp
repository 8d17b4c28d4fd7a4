/*
 * Lays the banner pages side by side in a horizontal scroll view and keeps m_page as the page it
 * rests on. The timer and a swipe both end in goToBannerPage(), which moves the view and the dots
 * together. A touch or a drag stops the timer, and its end starts it again.
 */
#include "Game/shell/home/QOR_HomeNodeBanner.h"

#include "Game/arena/champion/QOR_RaceChampion.h"
#include "Game/shell/home/HomeIds.h"
#include "Game/shell/home/QOR_HomeNodeBannerBG.h"
#include "Game/shell/home/QOR_LayerHomeData.h"

#include <algorithm>

namespace {

constexpr float kPageSeconds = 5;
constexpr float kTurnSeconds = 0.25f;

} // namespace

QOR_HomeNodeBanner::QOR_HomeNodeBanner() : QOR_ResWindow("res/main_layer_node_banner.ccbi")
{
    QOR_BIND(m_pNodeContainer);
    bindSize();
    bindMembers("m_pSprite{}", m_dots);
    setTouchMode(engine::TouchMode::Share);
}

void QOR_HomeNodeBanner::onFinishedInitialize()
{
    engine::pictures::addSheet(home::kSheet);
    m_view = m_pNodeContainer->emplaceChild<ScrollView>(size(), engine::Direction::Horizontal);
    m_view->setScrollListener(guarded([this] { scrollViewDidScroll(); }));
    addBannerPages();
    updateBannerStatus();
    startTurning();
}

void QOR_HomeNodeBanner::addBannerPages()
{
    float x = 0;
    for (const auto& row : instance<QOR_LayerHomeData>().getBanners()) {
        // x stays 0 until a page has been added, so the champion goes to the first page that was
        // really made, even if an earlier row gave none.
        const bool isFirst = x == 0;
        const auto champion = isFirst ? instance<QOR_RaceChampion>().getChampionData() : nullptr;
        if (auto* page = m_view->container().emplaceChild<QOR_HomeNodeBannerBG>(row, champion, isFirst)) {
            page->setX(x);
            x += size().width;
        }
    }
    m_view->setContentSize({x, size().height});
}

void QOR_HomeNodeBanner::goToBannerPage(int page)
{
    // Set before the animation, because restingX() reads it: with pages 600 wide, page 2 rests at
    // -1200.
    m_page = page;
    m_view->animateOffset({restingX(), 0}, kTurnSeconds, engine::ease::sineOut);
    updateBannerStatus();
}

void QOR_HomeNodeBanner::updateBannerStatus()
{
    for (int page = 0; const RefPtr<Sprite>& dot : m_dots)
        dot->setPicture(page++ == m_page ? "sy_banner_dian_2.png" : "sy_banner_dian_1.png");
}

void QOR_HomeNodeBanner::updateStatus()
{
    // After page 3 comes (3 + 1) % 4 = 0, so the view runs back to the first page.
    goToBannerPage((m_page + 1) % kPageCount);
}

void QOR_HomeNodeBanner::scrollViewDidScroll()
{
    if (m_view->isDragging())
        return stopTimer(&QOR_HomeNodeBanner::updateStatus);
    startTurning();
    m_view->stopInertia();
    // A tap during a turn is reported too, and must not be taken for a swipe back.
    const float pulled = m_view->offset().x - restingX();
    if (pulled == 0 || m_view->container().hasActions())
        return;
    // With pages 600 wide, page 1 rests at -600; let go at -650, pulled is -50 and page 2 follows.
    // The clamp sends a pull beyond either end back to the same page.
    goToBannerPage(std::clamp(m_page + (pulled < 0 ? 1 : -1), 0, kPageCount - 1));
}

bool QOR_HomeNodeBanner::onTouchBegan(const engine::Touch& touch)
{
    if (!containsWorldPoint(touch.position))
        return false;
    stopTimer(&QOR_HomeNodeBanner::updateStatus);
    return true;
}

void QOR_HomeNodeBanner::startTurning()
{
    startTimer(&QOR_HomeNodeBanner::updateStatus, Timing::every(kPageSeconds));
}

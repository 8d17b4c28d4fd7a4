#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// The home screen's pager of four banners. It turns by itself unless a finger rests on it, and a swipe turns it
/// by one page. Its origin is its bottom-left corner.
class QOR_HomeNodeBanner : public QOR_ResWindow {
public:
    QOR_HomeNodeBanner();

    int currentPage() const { return m_page; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch&) override { startTurning(); }
    void onTouchCancelled(const engine::Touch&) override { startTurning(); }

private:
    static constexpr int kPageCount = 4;

    void onFinishedInitialize() override;
    void addBannerPages();
    void goToBannerPage(int page);
    void updateBannerStatus();
    void updateStatus();
    void scrollViewDidScroll();
    void startTurning();
    float restingX() const { return -float(m_page) * size().width; }

    int m_page = 0;
    RefPtr<ScrollView> m_view;
    RefPtr<Node> m_pNodeContainer;
    std::array<RefPtr<Sprite>, kPageCount> m_dots;
};

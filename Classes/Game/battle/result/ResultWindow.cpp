/*
 * Does what both result windows need: placing banners, showing boss damage and leaving by tap or
 * by timer.
 */
#include "Game/battle/result/ResultWindow.h"

ResultWindow::ResultWindow(std::string layoutPath, std::string_view bannerPlaces)
    : QOR_ResWindow(std::move(layoutPath), Modal::FullScreen)
{
    bindMembers(bannerPlaces, m_bannerPlaces);
    QOR_BIND(m_pNodeBoss, m_pLabelBossDamage);
}

void ResultWindow::delayClickOk(float seconds)
{
    runAfter(seconds, [this] { leave(); });
}

void ResultWindow::showBanners(const RefPtr<QOR_ResultBannerReward>& first,
                               const RefPtr<QOR_ResultBannerReward>& second)
{
    const auto& [left, right] = m_bannerPlaces;
    left->addChild(first);
    right->addChild(second);
    // A lone banner moves halfway to the right place. It is a child of the left one, so with
    // places at -100 and 100 it is set to 100, which lands at 0.
    if (first && !second)
        first->setPosition((right->position() - left->position()) / 2);
}

void ResultWindow::showBossDamage(u64 damage)
{
    m_pNodeBoss->setVisible(true);
    m_pLabelBossDamage->setText(std::to_string(damage));
}

void ResultWindow::leave()
{
    // A callback takes over entirely; the window closes itself only without one.
    if (m_onLeave)
        m_onLeave();
    else
        popWindow();
}

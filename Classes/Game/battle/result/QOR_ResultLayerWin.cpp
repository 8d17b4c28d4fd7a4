/*
 * Runs the victory window. On reset it hands itself to its proxy, which calls the show methods for
 * the groups its mode needs. Reward icons also change the layout: the panel is sized and the parts
 * above and below it move apart. Leaving goes through the shared `leave`, comparing through its
 * own callback.
 */
#include "Game/battle/result/QOR_ResultLayerWin.h"

#include "Game/battle/result/QOR_ResultLayerProxy.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"

QOR_ResultLayerWin::QOR_ResultLayerWin() : ResultWindow("res/result_layer_win.ccbi", "m_pNodeBannerReward{}")
{
    QOR_BIND(m_pNodeSummary, m_pNodeStar, m_pNodeRound, m_pLabelRound, m_pNodeRank, m_pLabelRank, m_pLabelUpRank,
             m_pNodeRewardItems, m_pRewardPanel, m_pNodeButtons, m_pBtnCenterClieck, m_pBtnLeftClick, m_pBtnRightOK);
    bindMembers("m_pStar{}", m_stars);
    bindMembers("m_pNodeReward{}", m_rewardPlaces);
    QOR_TAP(onCompareClicked);
    for (const char* handler : {"onOkClicked", "onRightOkClicked"})
        bindTap(handler, [this] { leave(); });
}

void QOR_ResultLayerWin::onResetWnd()
{
    if (proxy())
        proxy()->onWinRefresh(*this);
}

void QOR_ResultLayerWin::showStars(int count)
{
    m_pNodeStar->setVisible(true);
    // The count drops by one at each star: with 2 the tests are 2 > 0, 1 > 0 and 0 > 0, so the
    // third star is hidden.
    for (const auto& star : m_stars)
        star->setVisible(count-- > 0);
}

void QOR_ResultLayerWin::showRound(int round, int perfectRound)
{
    m_pNodeRound->setVisible(true);
    m_pLabelRound->setText(fmt::format("{}/{}", round, perfectRound));
}

void QOR_ResultLayerWin::showRank(u32 rank, int placesGained)
{
    m_pNodeRank->setVisible(true);
    m_pLabelRank->setText(std::to_string(rank));
    m_pLabelUpRank->setText(std::to_string(placesGained));
}

void QOR_ResultLayerWin::showRewardItems(const RewardList& rewards)
{
    std::size_t shown = 0;
    for (const auto& reward : rewards) {
        if (shown == m_rewardPlaces.size())
            break;
        // A reward without an icon takes no place, so the icons follow each other without gaps.
        if (const auto icon = QOR_NodeIconUnit::createForReward(*reward))
            m_rewardPlaces[shown++]->addChild(icon);
    }
    // With no icons the panel isn't shown and the layout keeps its positions.
    if (shown > 0)
        makeRoomForRewards(shown);
}

/// In the layout the panel holds one row of icons, and the summary and the buttons leave no room for it.
void QOR_ResultLayerWin::makeRoomForRewards(std::size_t count)
{
    constexpr std::size_t kPerRow = 4;
    Size panel = m_pRewardPanel->size();
    if (count > kPerRow) {
        // Five to eight icons need a second row. The first place lies in the upper row and the
        // last in the lower, so their difference in height is one row.
        panel.height += m_rewardPlaces.front()->position().y - m_rewardPlaces.back()->position().y;
    } else {
        // Centres a short row by half the width left empty. With places at 0, 100, 200 and 300 and
        // two icons, the slack is 300 - 100 = 200, so they move by 100 and stand at 100 and 200.
        const Vec2 slack = m_rewardPlaces[kPerRow - 1]->position() - m_rewardPlaces[count - 1]->position();
        for (const auto& place : m_rewardPlaces)
            place->setPosition(place->position() + slack / 2);
    }
    m_pRewardPanel->setSize(panel);
    m_pNodeRewardItems->setVisible(true);
    // Summary and buttons each give half the height: a panel 120 high moves one up by 60 and the
    // other down by 60. The shifts start from the current positions, so a second call would add to
    // the first.
    m_pNodeSummary->setY(m_pNodeSummary->position().y + panel.height / 2);
    m_pNodeButtons->setY(m_pNodeButtons->position().y - panel.height / 2);
}

void QOR_ResultLayerWin::showButtons(Buttons buttons)
{
    // One button stands in the centre or two at the sides; `None` matches neither test and hides
    // all three.
    m_pBtnCenterClieck->setVisible(buttons == Buttons::Ok);
    m_pBtnLeftClick->setVisible(buttons == Buttons::CompareAndOk);
    m_pBtnRightOK->setVisible(buttons == Buttons::CompareAndOk);
}

void QOR_ResultLayerWin::onCompareClicked()
{
    if (m_onCompare)
        m_onCompare();
    else
        popWindow();
}

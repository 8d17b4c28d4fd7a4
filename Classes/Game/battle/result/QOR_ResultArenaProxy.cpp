/*
 * Fills the result windows after an arena fight. A victory shows rank and reputation first, then
 * opens the reward choice after a pause and only then offers its buttons. A defeat shows the
 * reputation and offers the lineup comparison at once.
 */
#include "Game/battle/result/QOR_ResultArenaProxy.h"

#include "Game/arena/ladder/QOR_FunctionPvp.h"
#include "Game/arena/ladder/QOR_PvpRewardChoose.h"
#include "Game/battle/result/Comparison.h"
#include "Game/battle/result/QOR_ResultLayerLose.h"
#include "Game/battle/result/QOR_ResultLayerWin.h"
#include "Game/core/function/QOR_FunctionManager.h"

void QOR_ResultArenaProxy::onWinRefresh(QOR_ResultLayerWin& window)
{
    constexpr float kSecondsToBoxes = 2;
    window.showRank(m_currentRank, m_upRank);
    window.showBanners(QOR_ResultBannerReward::createReputation(m_reputation));
    // Hidden until the timer below runs, so the player can't tap past the reward choice.
    window.showButtons(QOR_ResultLayerWin::Buttons::None);
    window.setCompareCallback([this, &window] { onCompareTeamClicked(window); });
    window.runAfter(kSecondsToBoxes, [&window] {
        if (QOR_FunctionPvp* arena = findFunction<QOR_FunctionPvp>())
            window.pushWindow(arena->makeWindow<QOR_PvpRewardChoose>());
        // Outside the condition, so the buttons come back even when no arena function is found.
        window.showButtons(QOR_ResultLayerWin::Buttons::CompareAndOk);
    });
}

void QOR_ResultArenaProxy::onLoseRefresh(QOR_ResultLayerLose& window)
{
    window.showBanners(QOR_ResultBannerReward::createReputation(m_reputation));
    window.showOnceMoreButton();
    // The once-more button opens the comparison here; it starts no new fight.
    window.setOnceMoreCallback([this, &window] { onCompareTeamClicked(window); });
}

void QOR_ResultArenaProxy::onCompareTeamClicked(ResultWindow& window) const
{
    window.pushWindow(createComparison(m_record));
}

/*
 * Swaps the result window for the lineup comparison as soon as it refreshes, whatever the outcome.
 * If no comparison can be made, the result window stays.
 */
#include "Game/battle/result/QOR_ResultRecordProxy.h"

#include "Game/battle/result/Comparison.h"
#include "Game/battle/result/QOR_ResultLayerLose.h"
#include "Game/battle/result/QOR_ResultLayerWin.h"

namespace {

void replaceByComparison(ResultWindow& window, const QOR_BattleData* record)
{
    const auto comparison = createComparison(record);
    if (!comparison)
        return;
    // The lambda keeps its own copy of the callback, because the window that holds it is about to
    // be replaced. Closing the comparison then leaves as the result window would have.
    if (const auto& leave = window.getLeaveCallback())
        comparison->setCloseCallBack([leave](QOR_TeamLayerCompare&) { leave(); });
    window.replaceWindow(comparison);
}

} // namespace

void QOR_ResultRecordProxy::onWinRefresh(QOR_ResultLayerWin& window)
{
    replaceByComparison(window, m_record);
}

void QOR_ResultRecordProxy::onLoseRefresh(QOR_ResultLayerLose& window)
{
    replaceByComparison(window, m_record);
}

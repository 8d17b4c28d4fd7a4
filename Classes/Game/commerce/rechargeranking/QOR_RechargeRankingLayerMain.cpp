/*
 * Runs the ranking's main window with its countdown, and the window of rewards that its button
 * opens. Both create their table once, in onFinishedInitialize(), and fill it in onResetWnd(),
 * which therefore needs m_table to be set. The main window also listens for the ranking's reply;
 * the reward window registers for none and shows the lines that the controller holds when it is
 * reset.
 */
#include "Game/commerce/rechargeranking/QOR_RechargeRankingLayerMain.h"

#include "Game/commerce/rechargeranking/QOR_FunctionRechargeRanking.h"
#include "Game/commerce/rechargeranking/QOR_RechargeRankingLayerReward.h"
#include "Game/commerce/rechargeranking/RechargeRankingIds.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Times.h"
#include "Game/core/net/Requests.h"

using namespace rechargeranking;

QOR_RechargeRankingLayerMain::QOR_RechargeRankingLayerMain()
    : FeatureWindow("res/recharge_ranking_layer_main.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pLabelActivateTime, m_pLabelLeftTime, m_pNodeContainer, m_pLabelMyRank, m_pLabelMyRecharge);
    QOR_TAP(onShowRewardClicked, onJumpToRecharge);
    bindClose("onCloseClicked");
    onReply(msg::InfoReply, &QOR_RechargeRankingLayerMain::dirtyWindow);
}

void QOR_RechargeRankingLayerMain::onFinishedInitialize()
{
    m_table = addTableView(*m_pNodeContainer, m_source);
    onResetWnd();
}

void QOR_RechargeRankingLayerMain::onResetWnd()
{
    const QOR_FunctionRechargeRanking& ranking = controller();
    // The source comes first, because reload() builds the rows from what it holds.
    m_source.setDataVector(ranking.getRanking());
    m_table->reload();

    m_pLabelActivateTime->setText(fillMsg(text::Dates,
                                          NSGameHelper::getDataTimeByUnixStamp(ranking.getBeginTime(), true),
                                          NSGameHelper::getDataTimeByUnixStamp(ranking.getEndTime(), true)));
    // Both times are unsigned, so they are widened before the subtraction: an end of 100 at server
    // time 130 gives -30, not a huge number, and the next tick turns it into 0.
    m_secondsLeft = i64{ranking.getEndTime()} - i64{serverTime()};
    m_pLabelLeftTime->setText(NSGameHelper::formatTimeStringDHM(m_secondsLeft));
    const QOR_RechargeRankingData& own = ranking.getOwnRecord();
    // Rank 0 means no place, so the label is left as it is.
    if (own.getRank() != 0)
        m_pLabelMyRank->setText(std::to_string(own.getRank()));
    m_pLabelMyRecharge->setText(fillMsg(text::Recharged, own.getRechargeNum()));
    // Started at every reset, because updateLeftTime() stops itself at 0 and a reply may bring a
    // later end.
    startTimer(&QOR_RechargeRankingLayerMain::updateLeftTime, Timing::every(1));
}

void QOR_RechargeRankingLayerMain::updateLeftTime()
{
    // A refresh after the end must not count down into negative times.
    if (m_secondsLeft > 0) {
        --m_secondsLeft;
        m_pLabelLeftTime->setText(NSGameHelper::formatTimeStringDHM(m_secondsLeft));
    }
    // Checked again after the decrement: the tick that goes from 1 to 0 also stops the timer.
    if (m_secondsLeft <= 0) {
        m_secondsLeft = 0;
        m_pLabelLeftTime->setText(NSGameHelper::formatTimeStringDHM(0));
        stopTimer(&QOR_RechargeRankingLayerMain::updateLeftTime);
    }
}

void QOR_RechargeRankingLayerMain::onShowRewardClicked()
{
    pushWindow(make<QOR_RechargeRankingLayerReward>());
}

void QOR_RechargeRankingLayerMain::onJumpToRecharge()
{
    // Removal may drop the last other reference to this window; self keeps it alive until the
    // method has returned.
    const RefPtr<Node> self(this);
    removeFromParent();
    enterFunction(FunctionType::RechargeShop);
}

QOR_RechargeRankingLayerReward::QOR_RechargeRankingLayerReward()
    : QOR_ResWindow("res/recharge_ranking_layer_reward.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pNodeContainer);
    QOR_TAP(onCloseClicked);
}

void QOR_RechargeRankingLayerReward::onCloseClicked()
{
    // Holds the window through its own removal, as in onJumpToRecharge().
    const RefPtr<Node> self(this);
    removeFromParent();
}

void QOR_RechargeRankingLayerReward::onFinishedInitialize()
{
    m_table = addTableView(*m_pNodeContainer, m_source);
    onResetWnd();
}

void QOR_RechargeRankingLayerReward::onResetWnd()
{
    // Without a controller the source keeps the rows it had, none on first opening.
    if (const QOR_FunctionRechargeRanking* ranking = QOR_FunctionRechargeRanking::getInstance())
        m_source.setDataVector(ranking->getRanking());
    m_table->reload();
}

/*
 * Shows a final match: the score, both names, a table of its rounds, and either the winner or a
 * countdown. setRaceRecord stores the record and splits it into rounds, then onResetWnd draws
 * everything and starts a one-second timer while the match is undecided. When the countdown
 * reaches zero, check asks the controller for the record at the current target position.
 */
#include "Game/arena/tournament/QOR_LayerFinalHistoryRecord.h"

#include "Game/arena/tournament/QOR_NodeFinalRecordLive.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/helper/Times.h"
#include "Game/core/net/Requests.h"
#include "Game/core/text/Texts.h"

using namespace tournament;

namespace {

/// Round wins that decide a final match.
constexpr int kWinningRounds = 3;

} // namespace

QOR_LayerFinalHistoryRecord::QOR_LayerFinalHistoryRecord()
    : FeatureWindow("res/monsterrace_layer_report2.ccbi", Modal::AboveMenu)
{
    bindMember("ttf_role_atk", m_ttfRoleAtk);
    bindMember("ttf_role_def", m_ttfRoleDef);
    bindMember("ttf_atk_score", m_ttfAtkScore);
    bindMember("ttf_def_score", m_ttfDefScore);
    QOR_BIND(m_pResultLabel, m_pTimeLable);
    bindMember("node_container", m_nodeContainer);
    bindTap("onPreRecordClicked", [] { QOR_PerfectRaceInterface::onPreRecordClicked(); });
    bindTap("onRuleClicked", [this] { pushWindow(controller().createRuleDialog()); });
    bindTap("onGroupRecordClicked", [this] { controller().onGroupRecordClicked(); });
    QOR_TAP(onCloseClick);
    onReply(msg::ReplayReply, &QOR_RaceRecordDelegate::recv_race_replay);
}

void QOR_LayerFinalHistoryRecord::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_nodeContainer);
    m_source.setRows(m_rounds);
    m_source.setUnitSize(QOR_NodeFinalRecordLive::getNodeSize());
    // Each row passes its replay request back through this window to onRecrodRequest.
    m_source.setCreateUnit([this](const RefPtr<QOR_RaceRoundRecord>& round, int) -> RefPtr<Node> {
        return QOR_NodeFinalRecordLive::create(
            round, [this](u64 uid, const std::string& atk, const std::string& def) { onRecrodRequest(uid, atk, def); });
    });
    m_table = addTableView(*m_nodeContainer, m_source);
    m_pResultLabel->setText("");
}

// A record that is not null needs an initialized window, because onResetWnd reloads m_table. Null
// empties the rounds and makes onResetWnd return early.
void QOR_LayerFinalHistoryRecord::setRaceRecord(QOR_RaceRecordWithPos* record)
{
    m_rounds.clear();
    m_record = record;
    if (record)
        record->resolvRaceRecord(m_rounds);
    onResetWnd();
}

void QOR_LayerFinalHistoryRecord::onResetWnd()
{
    if (!m_record)
        return;
    int high = 0;
    int low = 0;
    std::string leader;
    std::string other;
    m_record->getResult(high, low, leader, other);
    m_ttfAtkScore->setText(std::to_string(high));
    m_ttfDefScore->setText(std::to_string(low));
    m_ttfRoleAtk->setText(leader);
    m_ttfRoleDef->setText(other);
    // Only the first score is tested, so getResult has to put the leader first. At 2:1 the match
    // still runs; at 3:1 it is over.
    if (high < kWinningRounds) {
        // A time that has passed already shows as over; the record is asked for only when a countdown runs out.
        m_remaining = std::max<i64>(i64(m_record->getTimeOut()) - i64(serverTime()), 0);
        // The subtraction is signed, so a deadline of 100 at time 130 gives -30, which is raised
        // to 0 and starts no timer.
        if (m_remaining > 0)
            startTimer(&QOR_LayerFinalHistoryRecord::check, Timing::every(1));
        setStrTimeSec();
    } else {
        m_remaining = 0;
        std::string winner;
        // Only the winner's name is used; the second output reuses a variable that is no longer
        // needed.
        m_record->getName(winner, other);
        m_pTimeLable->setText(fillMsg(text::MatchOver, winner));
    }
    // Draws the rounds that setRaceRecord put into m_rounds.
    m_table->reload();
}

void QOR_LayerFinalHistoryRecord::setStrTimeSec()
{
    m_pTimeLable->setText(fillMsg(text::MatchTimeLeft, NSGameHelper::formatTimeStringHMS_colon(m_remaining)));
    // Stopping at zero keeps check from asking for the record again every second.
    if (m_remaining == 0)
        stopTimer(&QOR_LayerFinalHistoryRecord::check);
}

void QOR_LayerFinalHistoryRecord::check()
{
    // Counts down locally instead of reading the server's time each second; onResetWnd works the
    // value out afresh.
    m_remaining = std::max<i64>(m_remaining - 1, 0);
    setStrTimeSec();
    // From 1 the count drops to 0, the label shows zero and the timer stops, and only then is the
    // record requested.
    if (m_remaining == 0)
        controller().onFinalRecordClicked(controller().getTargetPosRecord());
}

void QOR_LayerFinalHistoryRecord::onCloseClick()
{
    controller().onEntryClicked(this);
}

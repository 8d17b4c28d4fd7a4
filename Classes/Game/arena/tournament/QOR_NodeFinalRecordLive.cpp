/*
 * Fills the cell of a single round: both names, both scores, the winner's line and a replay tap.
 * create stores the replay callback and the round, and setData redraws through onResetWnd, so a
 * cell can be given another round later.
 */
#include "Game/arena/tournament/QOR_NodeFinalRecordLive.h"

#include "Game/arena/tournament/TournamentIds.h"
#include "Game/core/text/Texts.h"

QOR_NodeFinalRecordLive::QOR_NodeFinalRecordLive() : QOR_ResWindow("res/monsterrace_node_title2.ccbi")
{
    bindSize("cellSize");
    bindMember("label_atk_name", m_labelAtkName);
    bindMember("label_def_name", m_labelDefName);
    bindMember("label_atk_score", m_labelAtkScore);
    bindMember("label_def_score", m_labelDefScore);
    bindMember("label_win", m_labelWin);
    QOR_TAP(onReplayClicked);
}

RefPtr<QOR_NodeFinalRecordLive> QOR_NodeFinalRecordLive::create(RefPtr<QOR_RaceRoundRecord> round, Replay replay)
{
    const auto cell = make<QOR_NodeFinalRecordLive>();
    if (cell) {
        cell->m_replay = std::move(replay);
        cell->setData(std::move(round));
    }
    return cell;
}

void QOR_NodeFinalRecordLive::onFinishedInitialize()
{
    // The winner's colours do not depend on the round, so they are set once here and not on each
    // redraw.
    m_labelWin->setTextColor(tournament::kWinnerText);
    m_labelWin->setOutline(tournament::kWinnerOutline, 1);
}

void QOR_NodeFinalRecordLive::setData(RefPtr<QOR_RaceRoundRecord> round)
{
    m_round = std::move(round);
    onResetWnd();
}

void QOR_NodeFinalRecordLive::onResetWnd()
{
    // Without a round the labels keep the text they have.
    if (!m_round)
        return;
    m_labelAtkName->setText(m_round->getAtkName());
    m_labelDefName->setText(m_round->getDefName());
    m_labelAtkScore->setText(std::to_string(m_round->getAtkScore()));
    m_labelDefScore->setText(std::to_string(m_round->getDefScore()));
    m_labelWin->setText(
        fillMsg(tournament::text::RoundWinner, m_round->getIsAtkWin() ? m_round->getAtkName() : m_round->getDefName()));
}

void QOR_NodeFinalRecordLive::onReplayClicked()
{
    // Both are needed: a cell made by the constructor alone has neither, and create accepts an
    // empty callback.
    if (m_round && m_replay)
        m_replay(m_round->getRecordUID(), m_round->getAtkName(), m_round->getDefName());
}

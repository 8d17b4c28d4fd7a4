/*
 * Fills the cell of a match from its latest round and passes a replay request on to the owner.
 * setData stores the record and styles the winner's line, and onResetWnd then redraws names, marks
 * and text. The tap reads the same latest round, so the replay fits what the cell shows.
 */
#include "Game/arena/tournament/QOR_NodeGroupRecordLive.h"

#include "Game/arena/tournament/TournamentIds.h"
#include "Game/core/text/Texts.h"

QOR_NodeGroupRecordLive::QOR_NodeGroupRecordLive() : QOR_ResWindow("res/monsterrace_node_title1.ccbi")
{
    bindSize("cellSize");
    bindMember("ttf_atk_name", m_ttfAtkName);
    bindMember("ttf_def_name", m_ttfDefName);
    bindMember("ttf_win", m_ttfWin);
    bindMember("sp_atk_win", m_spAtkWin);
    bindMember("sp_atk_lose", m_spAtkLose);
    bindMember("sp_def_win", m_spDefWin);
    bindMember("sp_def_lose", m_spDefLose);
    QOR_TAP(onReplayClicked);
}

RefPtr<QOR_NodeGroupRecordLive> QOR_NodeGroupRecordLive::create(RefPtr<QOR_RaceRecord> record, Replay replay)
{
    const auto cell = make<QOR_NodeGroupRecordLive>();
    if (cell) {
        cell->m_replay = std::move(replay);
        cell->setData(std::move(record));
    }
    return cell;
}

void QOR_NodeGroupRecordLive::setData(RefPtr<QOR_RaceRecord> record)
{
    constexpr float kOutline = 1;
    m_record = std::move(record);
    m_ttfWin->setTextColor(tournament::kWinnerText);
    m_ttfWin->setOutline(tournament::kWinnerOutline, kOutline);
    onResetWnd();
}

// Who won is the latest round's say, so the names are that round's too: the players may have swapped sides.
void QOR_NodeGroupRecordLive::onResetWnd()
{
    constexpr std::size_t kLongestWinner = 127;
    if (!m_record)
        return;
    const std::string atkName = m_record->getLatestAtkName();
    const std::string defName = m_record->getLatestDefName();
    m_ttfAtkName->setText(atkName);
    m_ttfDefName->setText(defName);
    const bool atkWon = m_record->getLatestAtkWon();
    // The four marks work as two pairs: a win of the attacker shows attacker-win and
    // defender-lose, otherwise the other two show. Each redraw sets all four, so nothing remains
    // from an earlier record.
    m_spAtkWin->setVisible(atkWon);
    m_spDefLose->setVisible(atkWon);
    m_spAtkLose->setVisible(!atkWon);
    m_spDefWin->setVisible(!atkWon);
    m_ttfWin->setText(
        m_record->getRounds() == 0
            ? ""
            : cutToBytes(fillMsg(tournament::text::MatchWinner, atkWon ? atkName : defName), kLongestWinner));
}

void QOR_NodeGroupRecordLive::onReplayClicked()
{
    // A uid of 0 means there is no round yet, so there is no battle to ask for.
    if (m_record && getRecordUid() != 0 && m_replay)
        m_replay(getRecordUid(), m_record->getLatestAtkName(), m_record->getLatestDefName());
}

/*
 * Queues the rounds of each reported fight with a closing line naming who leads, and redraws the
 * list on a timer. The base class registers the virtual recv_race_new_fight, so a new fight lands
 * in the override here, which fills m_items and starts the timer. The base also builds its table
 * from tableSource(), which hands it m_rounds instead of its own list.
 */
#include "Game/arena/tournament/QOR_LayerFinalRecordLive.h"

#include "Game/arena/tournament/QOR_NodeFinalRecordLive.h"
#include "Game/arena/tournament/QOR_NodePerfectRaceRround.h"
#include "Game/core/text/Texts.h"

using namespace tournament;

QOR_LayerFinalRecordLive::QOR_LayerFinalRecordLive()
{
    m_rounds.setRows(m_items);
    m_rounds.setUnitSize(QOR_NodeGroupRecordLive::getNodeSize());
    m_rounds.setCreateUnit([this](const Item& item, int) -> RefPtr<Node> {
        if (const auto* round = std::get_if<RefPtr<QOR_RaceRoundRecord>>(&item))
            return QOR_NodeFinalRecordLive::create(*round, replayer());
        return QOR_NodePerfectRaceRround::create(std::get<std::string>(item));
    });
}

void QOR_LayerFinalRecordLive::recv_race_new_fight(QOR_MsgBuffer& buffer)
{
    const auto record = make<QOR_RaceRecord>();
    buffer.readFields(*record);
    RefList<QOR_RaceRoundRecord> rounds;
    record->resolvRaceRecord(rounds);
    if (rounds.empty())
        return;
    m_items.insert(m_items.end(), rounds.begin(), rounds.end());
    const QOR_RaceRoundRecord& latest = *rounds.back();
    // A tie goes to the defender: 2 to 1 names the attacker, 1 to 1 the defender.
    const std::string& leader = latest.getDefScore() < latest.getAtkScore() ? latest.getAtkName() : latest.getDefName();
    const std::string round = QOR_PerfectRaceInterface::getMatchRound(controller().getStep());
    m_items.emplace_back(fillMsg(text::FinalRoundWinner, leader, round));
    star();
}

void QOR_LayerFinalRecordLive::star()
{
    if (!m_started)
        startTimer(&QOR_LayerFinalRecordLive::tickRuningSchedule, Timing::every(1.5f));
}

void QOR_LayerFinalRecordLive::tickRuningSchedule()
{
    // Once the count has caught up with the items the timers stop, until another fight calls
    // star().
    if (m_shown >= m_items.size())
        return stopAllTimers();
    ++m_shown;
    onResetWnd();
}

/*
 * Requests the battle of one round and plays it when the reply comes. The names given with the
 * request are kept in the delegate until the reply, where they label the battle.
 */
#include "Game/arena/tournament/QOR_RaceRecordDelegate.h"

#include "Game/arena/tournament/QOR_PerfectRaceInterface.h"
#include "Game/battle/replay/QOR_BattleInfo.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/battle/result/QOR_ResultRecordProxy.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/tables/QOR_GlobalPicData.h"
#include "Game/core/window/QOR_ResWindow.h"

void QOR_RaceRecordDelegate::onRecrodRequest(u64 recordUid, const std::string& atkName, const std::string& defName)
{
    // Leaving before the loading display is shown means it can't stay up with no request sent.
    if (!QOR_PerfectRaceInterface::getInstance())
        return;
    m_recordUid = recordUid;
    m_atkName = atkName;
    m_defName = defName;
    QOR_ResWindow::showLoading();
    QOR_PerfectRaceInterface::send_race_replay(recordUid);
}

void QOR_RaceRecordDelegate::recv_race_replay(QOR_MsgBuffer& buffer)
{
    constexpr u8 kTournamentGround = 3;
    // Removed ahead of the checks, so every outcome below clears it.
    QOR_ResWindow::removeLoading();
    // The result byte comes first on the wire and must be consumed before the battle data.
    if (buffer.next<tournament::ReplayResult>() == tournament::ReplayResult::Gone)
        return QOR_ResWindow::showMessage(tournament::text::ReplayGone);
    const auto record = make<QOR_BattleData>();
    // A refusal without a record has no fighters to show.
    if (!buffer.readFields(*record) || record->getActors().empty())
        return;
    record->setBattleBG(instance<QOR_GlobalPicData>().getBGPathByType(kTournamentGround));
    // The defender's name goes first, which puts the attacker's at the bottom.
    const auto info = make<QOR_BattleInfo>(record, BattleType::Tournament, m_defName, m_atkName);
    info->setCanSkipBattle(true);
    showBattle(info, std::make_shared<QOR_ResultRecordProxy>(record));
}

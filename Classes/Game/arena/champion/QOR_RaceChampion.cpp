/*
 * Sends the champion request and reads the reply into one record, which is withheld from callers
 * while it is missing or its role ID is 0.
 */
#include "Game/arena/champion/QOR_RaceChampion.h"

#include "Game/arena/champion/ChampionIds.h"
#include "Game/core/net/Requests.h"

QOR_RaceChampion::QOR_RaceChampion()
{
    onReply(champion::msg::Reply, &QOR_RaceChampion::onChampion);
}

void QOR_RaceChampion::send_race_champion()
{
    sendRequest(champion::msg::Ask);
}

void QOR_RaceChampion::onChampion(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_champion);
}

RefPtr<QOR_RaceChampionData> QOR_RaceChampion::getChampionData() const
{
    return m_champion && m_champion->getRoleID() != 0 ? m_champion : nullptr;
}

#pragma once

#include "Game/arena/champion/QOR_RaceChampionData.h"
#include "Game/core/net/QOR_MsgDeliver.h"

/// Fetches the tournament's last champion once per login, for the home screen's banner.
class QOR_RaceChampion : public QOR_MsgDeliver {
public:
    QOR_RaceChampion();

    void onLoading() override { send_race_champion(); }

    static void send_race_champion();
    /// Null before the reply, and when there is no champion.
    RefPtr<QOR_RaceChampionData> getChampionData() const;

private:
    void onChampion(QOR_MsgBuffer& buffer);
    RefPtr<QOR_RaceChampionData> m_champion;
};

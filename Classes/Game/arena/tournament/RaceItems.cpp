/*
 * Turns a round number into its title and a list row into the cell that displays it.
 */
#include "Game/arena/tournament/RaceItems.h"

#include "Game/arena/tournament/QOR_NodePerfectRaceRround.h"
#include "Game/arena/tournament/TournamentIds.h"
#include "Game/core/text/Texts.h"

std::string roundTitle(u8 round)
{
    // Round 1 reads text 10223 + 1 = 10224; 0 has no title.
    return round == 0 ? std::string() : getMsg(TextId(tournament::text::RoundTitles + round));
}

RefPtr<Node> createRaceItemCell(const RaceItem& item, const QOR_NodeGroupRecordLive::Replay& replay)
{
    if (const auto* record = std::get_if<RefPtr<QOR_RaceRecord>>(&item))
        return QOR_NodeGroupRecordLive::create(*record, replay);
    // The variant has two alternatives, so a row that isn't a record holds a title.
    return QOR_NodePerfectRaceRround::create(std::get<std::string>(item));
}

#pragma once

#include "Game/arena/tournament/QOR_NodeGroupRecordLive.h"
#include "Game/arena/tournament/QOR_RaceRecord.h"

#include <variant>

/// A row of a list of matches: a match, or the title of the round that the next matches belong to.
using RaceItem = std::variant<RefPtr<QOR_RaceRecord>, std::string>;

/// The title of a round, 1 being a group's final; empty for 0.
std::string roundTitle(u8 round);
/// A match's cell or a title's.
RefPtr<Node> createRaceItemCell(const RaceItem& item, const QOR_NodeGroupRecordLive::Replay& replay);

// The four ranking lists, and the tournament's champion.

#include "Sandbox/features/arena/Ladder.h"
#include "Sandbox/features/battle/Campaign.h"
#include "Sandbox/game/Feature.h"

#include <map>
#include <utility>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { Champion = 13433, ChampionReply = 13434, List = 13701, ListReply = 13702 };
}

enum class ListType : u8 { Level, Power, Arena, Stars };

/// Higher is better; the stronger of two equals comes first.
std::pair<u64, u64> score(ListType type, const Rival& who, const Ladder& ladder)
{
    const u64 power = who.side.power();
    switch (type) {
    case ListType::Level: return {who.side.level, power};
    case ListType::Power: return {power, 0};
    // Turns the rank round, as a low one is better: on a ladder of 50, rank 1 scores 49 and rank
    // 50 scores 0.
    case ListType::Arena: return {ladder.size() - ladder.rankOf(who.id), power};
    default: return {who.campaignStars, power};
    }
}

Writer row(const Rival& who, u8 place)
{
    return Writer().put(place, who.id, who.side.level, who.side.name, who.head, who.title, who.side.power(),
                        u64{who.campaignStars}, who.family);
}

void list(Session& session, Reader& request)
{
    const auto type = request.get<ListType>();
    const auto page = request.get<u8>();
    request.skip<u8>();
    const auto length = request.get<u8>();
    if (type > ListType::Stars)
        return fail("there is no ranking of type {}", int(type));

    // A copy of the player as a rival, with the stars of the campaign stages added up. It must
    // outlive `byScore`, which points to it.
    Rival self = asRival(session.player());
    for (const auto& [id, stage] : session.state<Campaign>().stages)
        self.campaignStars += stage.stars;
    const Ladder& ladder = session.state<Ladder>();
    // The player goes in first, and equal keys keep their order, so a rival with the same score
    // comes after.
    std::multimap<std::pair<u64, u64>, const Rival*, std::greater<>> byScore{{score(type, self, ladder), &self}};
    for (const Rival& rival : rivals())
        byScore.emplace(score(type, rival, ladder), &rival);

    // The player's own entry comes first, without a place unless the list holds it too.
    std::vector<Writer> rows{row(self, 0)};
    // `rows` already holds the own entry, so its size is the next place, and a length of 10 gives
    // up to 11 rows.
    for (auto next = byScore.begin(); next != byScore.end() && rows.size() <= length; ++next) {
        rows.push_back(row(*next->second, static_cast<u8>(rows.size())));
        // Compared by address, which only the player's entry shares. The front row then gets the
        // real place instead of 0.
        if (next->second == &self)
            rows.front() = rows.back();
    }
    session.send(msg::ListReply, type, page, rows);
}

void champion(Session& session, Reader&)
{
    // The first of the rivals, not of the ladder, so the player's climbing does not change the
    // champion.
    const Rival& who = rivals().front();
    session.send(msg::ChampionReply, who.id, who.side.name, who.title, who.head, who.side.power(), who.family);
}

const Feature kRankings{.handlers = {{msg::List, list}, {msg::Champion, champion}}};

} // namespace
} // namespace sandbox

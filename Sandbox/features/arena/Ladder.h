#pragma once

#include "Sandbox/world/Rivals.h"

namespace sandbox {

/// The arena's ladder, on which each player meets only the rivals: `player.state<Ladder>()`.
class Ladder {
public:
    /// A veteran starts just outside the top ten, a new player at the foot.
    explicit Ladder(Player& player);

    u16 size() const { return static_cast<u16>(m_seats.size()); }
    /// From 1; 0 for a role that is not on the ladder.
    u16 rankOf(u32 roleId) const;
    /// 0 for a rank that does not exist.
    u32 roleAt(u16 rank) const { return rank >= 1 && rank <= size() ? m_seats[rank - 1] : 0; }
    void exchange(u16 rank, u16 otherRank) { std::swap(m_seats.at(rank - 1), m_seats.at(otherRank - 1)); }

private:
    std::vector<u32> m_seats;
};

} // namespace sandbox

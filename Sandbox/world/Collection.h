#pragma once

#include "Sandbox/world/Player.h"

#include <map>
#include <set>

namespace sandbox {

/// The templates that a player has ever owned: `player.state<Collection>()`.
class Collection {
public:
    enum class Kind : u8 { Partner = 1, Treasure = 2, Equipment = 3 };

    explicit Collection(Player& player) : m_player(player) {}

    bool has(Kind kind, u32 templateId) const;
    std::vector<u16> list(Kind kind) const;
    /// Pushes the template if it is new.
    void add(Kind kind, u16 templateId);

private:
    Player& m_player;
    std::map<Kind, std::set<u32>> m_owned;
};

} // namespace sandbox

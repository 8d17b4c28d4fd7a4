#pragma once

#include "Sandbox/world/Role.h"
#include "Sandbox/world/States.h"

#include <functional>
#include <memory>

namespace sandbox {

class World;

enum class PlayerKind { New, Veteran };
/// Gold is the sum of bought and bonus gold: gains are bonus gold, and bonus gold is spent first.
enum class Currency { Coin, Badge, Gold };
enum class Stamina { Energy, Discovery, Arena };

/// One role on one server, with everything the features keep about it. The operations send the pushes they cause;
/// while nobody is connected (in a feature's `start`, say) those go nowhere.
class Player {
public:
    using Output = std::function<void(Message)>;

    Player(World& world, PlayerKind kind, Role startingRole);

    Role role;

    World& world() const { return m_world; }
    bool isVeteran() const { return m_kind == PlayerKind::Veteran; }
    /// When a timed event of the second day opens: a veteran finds it running, a new player meets it tomorrow.
    u32 secondDayEventBegins() const;

    template <class State>
    State& state()
    {
        return m_states.get<State>(*this);
    }

    /// Pushes a message to whoever plays this role.
    template <class... Fields>
    void send(MessageId id, const Fields&... fields)
    {
        if (const auto output = m_output.lock())
            (*output)({id, encode(fields...)});
    }
    void connect(std::weak_ptr<Output> output) { m_output = std::move(output); }

    /// Asks to be told after each change of what the role holds: its coins, its level, its partners, its friends.
    void follow(std::function<void(Player&)> follower) { m_followers.push_back(std::move(follower)); }
    /// Tells those who follow the role; the operations here and those on partners call it themselves.
    void holdingsChanged();

    u64 balance(Currency currency) const;
    /// False, with nothing changed, when the balance is too low.
    [[nodiscard]] bool pay(Currency currency, u32 amount);
    void gain(Currency currency, u32 amount);
    /// Credits bought gold, which counts towards the VIP level.
    void recharge(u32 gold);

    Meter& meter(Stamina stamina);
    /// False, with nothing changed, when too little is left.
    [[nodiscard]] bool spend(Stamina stamina, u16 amount);
    /// May fill the meter beyond its maximum.
    void restore(Stamina stamina, u16 amount);
    /// Adds the points that have come back with time.
    void recover();

    /// Raises the level as far as the experience reaches.
    void gainExperience(u64 amount);
    /// Puts the role at the very start of a level.
    void setLevel(u16 level);
    /// Also makes the total of bought gold the least that this level needs.
    void setVipLevel(u8 level);
    void setTitle(u8 title);
    void setBestArenaRank(u16 rank);

private:
    void setMeter(Stamina stamina, u32 value);

    World& m_world;
    PlayerKind m_kind;
    States<Player> m_states;
    std::weak_ptr<Output> m_output;
    std::vector<std::function<void(Player&)>> m_followers;
    bool m_telling = false;
};

} // namespace sandbox

/*
 * Changes a role's balances, meters, experience and levels, and pushes the new values to the
 * client as it stores them. Payments test the balance first, and sums that could pass 32 bits are
 * capped rather than left to wrap. Meters are brought up to date by recover before they are spent
 * or refilled, and setMeter alone decides when a countdown starts or ends. Changes of coins and of
 * level finish in holdingsChanged, which calls the followers once the role has its new values.
 */
#include "Sandbox/world/Player.h"

#include "Sandbox/world/Durations.h"
#include "Sandbox/world/Tables.h"
#include "Sandbox/world/World.h"

#include <algorithm>
#include <limits>

namespace sandbox {
namespace {

namespace push {
enum : MessageId {
    Level = 10107,
    Experience = 10108,
    Coin = 10109,
    Badge = 10110,
    Gold = 10111,
    GoldBonus = 10112,
    VipLevel = 10113,
    Energy = 10114,
    Discovery = 10115,
    Arena = 10116,
    Title = 10121,
    TotalPaid = 10188,
    BestArenaRank = 10811,
};
}

template <class T>
T capped(u64 value)
{
    // The comparison is made in 64 bits before narrowing, so 70000 becomes 65535 for a u16 instead
    // of wrapping to 4464.
    return static_cast<T>(std::min<u64>(value, std::numeric_limits<T>::max()));
}

/// The total experience at which `level` is left; none for a level that the table lacks.
std::optional<u64> experienceToLeave(int level)
{
    const auto row = tables().find("role_level_up.xml", "role|level", "value", level);
    return row ? std::optional(row->get<u64>("exp")) : std::nullopt;
}

std::vector<Row> vipLevels()
{
    return tables().rows("vip_limit.xml", "rolevip|vip");
}

} // namespace

u32 Player::secondDayEventBegins() const
{
    // Both times are relative to the moment of the call, so asking again later gives a later time.
    return isVeteran() ? m_world.now() - kHour : m_world.now() + kDay;
}

Player::Player(World& world, PlayerKind kind, Role startingRole)
    : role(std::move(startingRole)), m_world(world), m_kind(kind)
{}

u64 Player::balance(Currency currency) const
{
    if (currency == Currency::Gold)
        return u64{role.gold} + role.goldBonus;
    return currency == Currency::Coin ? role.coin : role.badge;
}

bool Player::pay(Currency currency, u32 amount)
{
    // This check also keeps the unsigned subtractions below from wrapping.
    if (balance(currency) < amount)
        return false;
    switch (currency) {
    case Currency::Coin:
        send(push::Coin, role.coin -= amount);
        holdingsChanged();
        break;
    case Currency::Badge: send(push::Badge, role.badge -= amount); break;
    case Currency::Gold:
        // Paying 50 with 30 bonus and 100 bought gold takes 30 and then 20, which leaves 0 and 80.
        // Each part is pushed only if it changed.
        const u32 fromBonus = std::min(amount, role.goldBonus);
        role.goldUsed += amount;
        if (fromBonus > 0)
            send(push::GoldBonus, role.goldBonus -= fromBonus);
        if (amount > fromBonus)
            send(push::Gold, role.gold -= amount - fromBonus);
        break;
    }
    return true;
}

void Player::gain(Currency currency, u32 amount)
{
    const auto add = [&](u32& held, MessageId id) { send(id, held = capped<u32>(u64{held} + amount)); };
    switch (currency) {
    case Currency::Coin: add(role.coin, push::Coin); return holdingsChanged();
    case Currency::Badge: return add(role.badge, push::Badge);
    case Currency::Gold: return add(role.goldBonus, push::GoldBonus);
    }
}

void Player::recharge(u32 gold)
{
    send(push::Gold, role.gold = capped<u32>(u64{role.gold} + gold));
    send(push::TotalPaid, u8{1}, role.goldTotalPaid = capped<u32>(u64{role.goldTotalPaid} + gold));

    // Starting from the present level means that a recharge can raise the VIP level but not lower
    // it. The total was raised above, so this payment already counts, and the maximum makes the
    // order of the table rows irrelevant.
    u8 reached = role.vipLevel;
    for (const Row& vip : vipLevels()) {
        if (vip.get<u32>("lvuppay") <= role.goldTotalPaid)
            reached = std::max(reached, vip.get<u8>("level"));
    }
    if (reached != role.vipLevel)
        send(push::VipLevel, role.vipLevel = reached);
}

Meter& Player::meter(Stamina stamina)
{
    if (stamina == Stamina::Energy)
        return role.energy;
    return stamina == Stamina::Discovery ? role.discovery : role.arena;
}

bool Player::spend(Stamina stamina, u16 amount)
{
    // Points that are due must be credited first, or a meter that has refilled since the last call
    // would be refused.
    recover();
    if (meter(stamina).value < amount)
        return false;
    setMeter(stamina, meter(stamina).value - amount);
    return true;
}

void Player::restore(Stamina stamina, u16 amount)
{
    recover();
    setMeter(stamina, meter(stamina).value + amount);
}

void Player::recover()
{
    const u32 now = m_world.now();
    for (const Stamina stamina : {Stamina::Energy, Stamina::Discovery, Stamina::Arena}) {
        Meter& recovering = meter(stamina);
        // Full and overfilled meters are left alone, and so are those whose next point is still to
        // come. A countdown of 0 on a lowered meter passes this test.
        if (recovering.value >= recovering.maximum || recovering.nextPointTime > now)
            continue;
        // A meter that was lowered directly has no countdown yet.
        const u32 points =
            recovering.nextPointTime ? 1 + (now - recovering.nextPointTime) / recovering.secondsPerPoint : 0;
        // Moving on by whole periods keeps the part of a period that has already run. With 360
        // seconds a point, the next point due at 1000 and now at 1800, 1 + 800 / 360 gives 3
        // points and the next one comes at 2080.
        recovering.nextPointTime += points * recovering.secondsPerPoint;
        // Needed even with no points to add, because setMeter starts the countdown of a meter that
        // has none.
        setMeter(stamina, std::min<u32>(recovering.value + points, recovering.maximum));
    }
}

void Player::setMeter(Stamina stamina, u32 value)
{
    Meter& changed = meter(stamina);
    // Discovery and arena points are sent as one byte, so they stop at 255. A countdown that is
    // already running is kept below, so spending again does not delay the next point.
    changed.value = stamina == Stamina::Energy ? capped<u16>(value) : capped<u8>(value);
    if (changed.value >= changed.maximum)
        changed.nextPointTime = 0;
    else if (changed.nextPointTime == 0)
        changed.nextPointTime = m_world.now() + changed.secondsPerPoint;

    if (stamina == Stamina::Energy)
        return send(push::Energy, changed.value, changed.nextPointTime);
    send(stamina == Stamina::Discovery ? push::Discovery : push::Arena, static_cast<u8>(changed.value),
         changed.nextPointTime);
}

void Player::gainExperience(u64 amount)
{
    send(push::Experience, role.experience += amount);
    // One push per level: the client announces a feature only when it is told that feature's very level.
    const u16 before = role.level;
    // The last level in the table is the top one, because leaving a level needs a row for the
    // next. If levels 1 to 3 are left at 100, 300 and 600, a total of 350 takes a role from level
    // 1 to 3 with two pushes.
    while (experienceToLeave(role.level + 1) && role.experience >= experienceToLeave(role.level))
        send(push::Level, ++role.level);
    if (role.level != before)
        holdingsChanged();
}

void Player::setLevel(u16 level)
{
    // A level starts at the total where the one before it is left; without a row for that one, the
    // total is 0.
    send(push::Experience, role.experience = experienceToLeave(level - 1).value_or(0));
    send(push::Level, role.level = level);
    holdingsChanged();
}

void Player::holdingsChanged()
{
    // A follower that changes the role itself is told nothing more of it.
    if (m_telling)
        return;
    // The flag stops a follower that pays or gains coins from starting this loop again. A follower
    // must not call follow here, since growing the vector would invalidate the iteration.
    m_telling = true;
    for (const auto& follower : m_followers)
        follower(*this);
    m_telling = false;
}

void Player::setVipLevel(u8 level)
{
    // The total moves with the level, so that the next recharge counts on from this threshold. A
    // level that the table lacks is still set, with the total left as it was.
    for (const Row& vip : vipLevels()) {
        if (vip.get<u8>("level") == level)
            send(push::TotalPaid, u8{1}, role.goldTotalPaid = vip.get<u32>("lvuppay"));
    }
    send(push::VipLevel, role.vipLevel = level);
}

void Player::setTitle(u8 title)
{
    send(push::Title, role.title = title);
}

void Player::setBestArenaRank(u16 rank)
{
    send(push::BestArenaRank, role.bestArenaRank = rank);
}

} // namespace sandbox

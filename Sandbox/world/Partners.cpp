/*
 * Works out what partners are worth and keeps the client informed. Attack and HP grow from the
 * card template with level and rank, then equipment adds points and active bonds add a share;
 * power follows from the two. The results are stored in the partner, so whoever changes one of
 * these sources has to call updatePartner or updateTeam. A change in the team can switch the bonds
 * of other members, which is why updateTeam goes through all owned partners before it reads the
 * team's power.
 */
#include "Sandbox/world/Partners.h"

#include "Sandbox/net/Errors.h"
#include "Sandbox/world/Collection.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/Tables.h"
#include "Sandbox/world/World.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace push {
enum : MessageId { Changed = 10405, Added = 10406, Experience = 10421, Removed = 10430, FightPower = 10440 };
}

enum class Attribute { Attack = 1, Hp = 2 };
enum class Bond { Partner = 1, Item = 2 };

// Upgraded cards have ids that lie a multiple of this above the base id: 23010 comes from 3010.
constexpr u32 kUpgradeStep = 10000;
/// Bonds count in hundredths of a percent.
constexpr u64 kWhole = 10000;

// Holds points for equipment, but hundredths of a percent for bonds.
struct Bonus {
    u32 attack = 0;
    u32 hp = 0;
};

u32 grown(u32 base, const Partner& partner)
{
    // Level 1 at rank 0 gives the base itself. A base of 200 at level 21 and rank 2 gives 200 * 40
    // / 10 = 800.
    return base * (9 + partner.level + 5 * u32{partner.rank}) / 10;
}

void setStats(Partner& partner, Bonus flat = {}, Bonus share = {})
{
    const auto row = partnerTemplate(partner.typeId);
    if (!row)
        return fail("there is no partner template {}", partner.typeId);
    const auto total = [&](const char* base, u32 added, u32 bonds) {
        // Bonds raise the equipment's points too: 800 grown plus 200 added, with bonds of 1500,
        // gives 1000 * 11500 / 10000 = 1150. kWhole makes the product 64 bits wide.
        return static_cast<u32>((grown(row->get<u32>(base), partner) + added) * (kWhole + bonds) / kWhole);
    };
    partner.attack = total("petAttack", flat.attack, share.attack);
    partner.maxHp = total("petHpMax", flat.hp, share.hp);
    partner.power = powerOf(partner.attack, partner.maxHp);
}

/// The steps of the enhance chain that a full set of equipment has reached.
std::vector<Row> chainSteps(const std::vector<Item*>& worn)
{
    if (worn.size() < kEquipPositions)
        return {};
    // The weakest piece decides. With steps that need 10, 20 and 30, a lowest level of 25 leaves
    // the first two.
    const u8 lowest = std::ranges::min(worn, {}, &Item::level)->level;
    std::vector<Row> steps = tables().rows("enhance_chain.xml", "Chains|Chain");
    std::erase_if(steps, [&](const Row& step) { return step.get<int>("EnhancelvNeed") > lowest; });
    return steps;
}

Bonus equipmentBonus(const std::vector<Item*>& worn, const std::vector<Row>& chain)
{
    Bonus bonus;
    // The last step reached replaces those before it instead of adding to them, so the table has
    // to list its steps in rising order.
    if (!chain.empty())
        bonus = {chain.back().get<u32>("Attack"), chain.back().get<u32>("HP")};
    for (const Item* item : worn) {
        bonus.attack += item->attack();
        bonus.hp += item->hp();
    }
    return bonus;
}

bool isBondActive(Player& player, const Partner& partner, const Row& bond)
{
    // An item bond needs the partner itself to wear that template. A partner bond needs a team
    // member of that base type, and an upgraded card counts as well.
    const auto needed = bond.get<u32>("destinyNeed1");
    if (bond.get<Bond>("destinyType") == Bond::Item)
        return std::ranges::count(player.state<Items>().wornBy(partner.uid), needed, &Item::templateId) != 0;
    return std::ranges::any_of(teamMembers(player), [&](const TeamMember& member) {
        return basePartnerType(member.partner.typeId) == needed;
    });
}

Bonus bondBonus(Player& player, const Partner& partner)
{
    Bonus bonus;
    const auto row = partnerTemplate(partner.typeId);
    for (const Row& slot : row ? row->rows("destinys|destiny") : std::vector<Row>{}) {
        const auto bond = tables().find("Bond.xml", "destinys|destiny", "destinyID", slot.get<u16>("destinyID"));
        if (!bond || !isBondActive(player, partner, *bond))
            continue;
        // Shares add up: bonds of 500 and 1000 give 1500, which is 15 percent. Any type but Attack
        // counts as HP.
        for (const Row& effect : bond->rows("Attribute"))
            (effect.get<Attribute>("Type") == Attribute::Attack ? bonus.attack : bonus.hp) += effect.get<u32>("Value");
    }
    return bonus;
}

void pushChange(Player& player, const Partner& partner)
{
    // The order of the fields differs from that of Partner::write: typeId comes near the end here.
    player.send(push::Changed, partner.uid, partner.rank, partner.level, partner.attack, partner.maxHp, partner.power,
                partner.experience, partner.starcost, partner.typeId, partner.enhance);
}

std::vector<Row> templates()
{
    return tables().rows("card.xml", "generals|general");
}

std::vector<Row> levels()
{
    return tables().rows("card_exp.xml", "role|level");
}

} // namespace

void Partner::write(Writer& out) const
{
    out.put(uid, typeId, rank, level, attack, maxHp, power, experience, starcost, enhance);
}

std::optional<Row> partnerTemplate(u32 typeId)
{
    return tables().find("card.xml", "generals|general", "pettypeid", typeId);
}

std::vector<u32> partnerTypesOfStar(u8 star)
{
    std::vector<u32> types;
    for (const Row& row : templates()) {
        if (const auto id = row.get<u32>("pettypeid"); id < kUpgradeStep && row.get<u8>("gestar") == star)
            types.push_back(id);
    }
    return types;
}

u32 basePartnerType(u32 typeId)
{
    return typeId % kUpgradeStep;
}

u64 partnerExperienceAt(u16 level)
{
    // A row's exp is the total at which its level ends, so level 5 begins at the exp of row 4.
    // Without such a row the start is 0.
    const auto before = tables().find("card_exp.xml", "role|level", "value", level - 1);
    return before ? before->get<u64>("exp") : 0;
}

u16 partnerLevelFor(u64 experience)
{
    u16 level = 1;
    // If level 1 ends at 100, then 99 gives level 1 and 100 gives level 2, in step with
    // partnerExperienceAt. Experience beyond the last row stays at the last level.
    for (const Row& row : levels()) {
        level = row.get<u16>("value");
        if (experience < row.get<u64>("exp"))
            break;
    }
    return level;
}

i64 starcostAt(u16 rank)
{
    const auto row = tables().find("card_rank.xml", "data|ranks|rank", "quality", rank);
    return row ? row->get<i64>("ger_starsum") : 0;
}

u64 powerOf(u32 attack, u32 hp)
{
    // 1000 attack and 6000 HP give 2000 + 1000 = 3000.
    return u64{attack} * 2 + hp / 6;
}

Partner makePartner(u32 typeId, u16 level, u16 rank)
{
    Partner partner{.typeId = typeId,
                    .rank = rank,
                    .level = level,
                    .experience = partnerExperienceAt(level),
                    .starcost = starcostAt(rank)};
    setStats(partner);
    return partner;
}

Partner withStats(Player& player, Partner partner)
{
    // Worn equipment counts outside the team as well, while bonds count just for team members. A
    // partner with uid 0 has neither.
    const auto worn = player.state<Items>().wornBy(partner.uid);
    const auto chain = chainSteps(worn);
    const bool inTeam = teamPosition(player, partner.uid) != 0;
    partner.enhance = static_cast<u8>(chain.size());
    setStats(partner, equipmentBonus(worn, chain), inTeam ? bondBonus(player, partner) : Bonus{});
    return partner;
}

Partner* findPartner(Player& player, u64 uid)
{
    auto& owned = player.state<Partners>().owned;
    const auto found = owned.find(uid);
    return found == owned.end() ? nullptr : &found->second;
}

Partner& addPartner(Player& player, u32 typeId, u16 level, u16 rank)
{
    // The plain values are enough here: under its new uid the partner wears nothing and stands in
    // no team yet.
    Partner partner = makePartner(typeId, level, rank);
    partner.uid = player.world().newUid();
    player.send(push::Added, partner);
    player.state<Collection>().add(Collection::Kind::Partner, static_cast<u16>(basePartnerType(typeId)));
    Partner& added = player.state<Partners>().owned[partner.uid] = partner;
    player.holdingsChanged();
    return added;
}

void updatePartner(Player& player, Partner& partner)
{
    partner = withStats(player, partner);
    // Pushed in any case. The caller has already changed the stored partner, so the comparison in
    // updatePartners could not see a new level or rank.
    pushChange(player, partner);
    if (teamPosition(player, partner.uid) != 0)
        updateTeam(player);
}

void gainPartnerExperience(Player& player, Partner& partner, u64 amount)
{
    player.send(push::Experience, partner.uid, partner.experience += amount);
    // Experience beyond the role's level is kept: enough for level 12 under a level 10 role gives
    // level 10, and a later gain can raise it once the role has grown.
    const u16 reached = std::min(partnerLevelFor(partner.experience), player.role.level);
    if (reached <= partner.level)
        return;
    partner.level = reached;
    updatePartner(player, partner);
}

void removePartners(Player& player, const std::vector<u64>& uids)
{
    for (const u64 uid : uids) {
        // The team holds uids, so a member has to leave it before its partner is erased.
        if (teamPosition(player, uid) != 0)
            return fail("partner {} stands in the team and cannot be removed", uid);
        player.state<Partners>().owned.erase(uid);
    }
    player.send(push::Removed, uids);
    player.holdingsChanged();
}

std::vector<TeamMember> teamMembers(Player& player)
{
    std::vector<TeamMember> members;
    for (u8 position = 1; position <= kTeamSize; ++position) {
        // A position whose uid is not among the owned partners is skipped. Members are copies, so
        // changing one does not change the partner.
        if (const Partner* partner = findPartner(player, player.state<Partners>().team[position - 1]))
            members.push_back({position, *partner});
    }
    return members;
}

u8 teamPosition(Player& player, u64 uid)
{
    const auto& team = player.state<Partners>().team;
    const auto found = std::ranges::find(team, uid);
    // 0 marks an empty position, so without this test a partner that nobody owns would seem to
    // stand on one.
    return uid == 0 || found == team.end() ? 0 : static_cast<u8>(found - team.begin() + 1);
}

u64 fightPower(Player& player)
{
    u64 power = 0;
    for (const TeamMember& member : teamMembers(player))
        power += member.partner.power;
    return power;
}

void updatePartners(Player& player)
{
    for (auto& [uid, partner] : player.state<Partners>().owned) {
        // Level, rank and experience are carried over as they are, so a difference can come from
        // the derived values alone.
        if (const Partner updated = withStats(player, partner); updated != partner)
            pushChange(player, partner = updated);
    }
}

void updateTeam(Player& player)
{
    // Comes first, so that the powers read below already reflect the new equipment and bonds.
    // Empty positions are left out of the push.
    updatePartners(player);
    std::map<u8, u64> powers;
    for (const TeamMember& member : teamMembers(player))
        powers[member.position] = member.partner.power;
    player.send(push::FightPower, powers);
}

} // namespace sandbox

/*
 * Fills a card template from its XML node and answers questions about its looks, skills, destinies
 * and talents. Skills and destinies are kept as bare ids in fixed slots and looked up in their own
 * tables at each call, so those tables must be loaded before the lookups but not before the
 * templates are read. Names and titles are chosen by shape or rank, with a fallback for values out
 * of range.
 */
#include "Game/partners/data/QOR_PartnerTemplate.h"

#include "Game/core/tables/QOR_Attribute.h"
#include "Game/core/text/Texts.h"
#include "Game/partners/data/QOR_DestinyData.h"
#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/data/QOR_PartnerSkillData.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr u8 kTypesThatAreNoTalent[] = {1, 2, 5, 6, 11, 12};

// Copies one attribute of the rows at a path into slots by position. Missing rows leave 0, which
// marks an empty slot, and rows beyond the last slot are ignored: with four slots, two rows give
// a, b, 0, 0 and six rows give the first four.
template <std::size_t Count>
std::array<u16, Count> readSlots(const QOR_XmlNode& node, std::string_view path, const char* attribute)
{
    std::array<u16, Count> slots{};
    const std::vector<QOR_XmlNode> rows = node.select(path);
    for (std::size_t slot = 0; slot < std::min(Count, rows.size()); ++slot)
        rows[slot].read(attribute, slots[slot]);
    return slots;
}

} // namespace

bool QOR_PartnerTemplate::readXmlNode(const QOR_XmlNode& node)
{
    node.read("pettypeid", m_typeId);
    node.read("gestar", m_star);
    node.read("petkingdom", m_kingdom);
    node.read("petCost", m_cost);
    node.read("petAttack", m_attack);
    node.read("petHpMax", m_maxHp);
    node.read("rankgod", m_rankGodId);
    node.read("ranksaint", m_rankSaintId);
    node.read("rank3", m_rankThirdId);
    node.read("rank4", m_rankFourthId);
    node.read("petdescription", m_description);
    node.read("upstarpetid", m_upstarpetid);
    node.read("battletype", m_battleType);
    node.read("voice", m_voice);
    for (std::size_t index = 0; index < m_looks.size(); ++index) {
        // The first shape has no number in its attribute names and the others count from 2: index
        // 0 reads petname, index 1 reads petname2.
        const std::string shape = index == 0 ? "" : std::to_string(index + 1);
        node.read(("petname" + shape).c_str(), m_looks[index].name);
        node.read(("petface" + shape).c_str(), m_looks[index].face);
        node.read(("petcard" + shape).c_str(), m_looks[index].card);
    }
    m_attributes = node.readNodesByName<QOR_Attribute>("Atrributes|Attribute");
    m_skills = readSlots<kSkillSlots>(node, "skills|skill", "skillID");
    m_destinies = readSlots<kDestinySlots>(node, "destinys|destiny", "destinyID");
    return true;
}

const QOR_PartnerTemplate::Look& QOR_PartnerTemplate::look(u8 shape) const
{
    // Shape 2 is entry 1. Shape 0 must be caught before the subtraction, or the index would be -1.
    return m_looks[shape >= 1 && shape <= m_looks.size() ? shape - 1 : 0];
}

const std::string& QOR_PartnerTemplate::getPartnerNameByRank(u16 rank) const
{
    return getPartnerName(QOR_PartnerData::getShape(rank));
}

std::string QOR_PartnerTemplate::getShape(u16 rank)
{
    using namespace partner::text;
    constexpr TextId kTitles[partner::kShapeCount] = {BaseTitle, AwakenedTitle, AwakenedTitle, AscendedTitle,
                                                      AscendedTitle};
    // Dividing by the ranks per shape gives the index of the title. A rank past the last shape
    // gives an empty text instead of reading beyond the array.
    const int awakenings = rank / partner::kRanksPerShape;
    return awakenings < partner::kShapeCount ? getMsg(kTitles[awakenings]) : std::string();
}

u16 QOR_PartnerTemplate::getSkillIDByIndex(u8 index) const
{
    return index < kSkillSlots ? m_skills[index] : 0;
}

QOR_PartnerSkill* QOR_PartnerTemplate::getSkillByIndex(u8 index) const
{
    // An empty slot or an index out of range arrives here as id 0, which gives null as long as the
    // table has no skill 0. The skill belongs to the table, not to the caller.
    return instance<QOR_PartnerSkillData>().getSkillByID(getSkillIDByIndex(index));
}

std::string QOR_PartnerTemplate::getMustKillName() const
{
    const QOR_PartnerSkill* skill = getSkillByIndex(kMustKillSlot);
    return skill ? skill->getName() : std::string();
}

QOR_PartnerDestiny* QOR_PartnerTemplate::getDestinyIDByIndex(u8 index) const
{
    // The range check has to come first, since it guards the array access after it.
    if (index >= kDestinySlots || m_destinies[index] == 0)
        return nullptr;
    return instance<QOR_DestinyData>().getPartnerDestiny(m_destinies[index]);
}

RefList<QOR_PartnerDestiny> QOR_PartnerTemplate::getDestinys() const
{
    RefList<QOR_PartnerDestiny> destinies;
    // The size of the list is also the next slot to ask for. Slots 7, 0, 9 give only destiny 7,
    // because the empty slot ends the loop; after four hits, index 4 is out of range and ends it
    // too.
    while (QOR_PartnerDestiny* destiny = getDestinyIDByIndex(u8(destinies.size())))
        destinies.emplace_back(destiny);
    return destinies;
}

std::vector<std::string> QOR_PartnerTemplate::getTenlentString() const
{
    std::vector<std::string> lines;
    for (const auto& attribute : m_attributes) {
        if (std::ranges::count(kTypesThatAreNoTalent, attribute->getType()) != 0)
            continue;
        // The float unit keeps the fraction until the text is rounded: 1260 in hundredths becomes
        // 12.6 and prints as 13, while a type in whole units prints 5 as 5.
        const float unit = QOR_Attribute::isInHundredthsOfPercent(attribute->getType()) ? 100 : 1;
        lines.push_back(fmt::format("{}  +{:.0f}% ", attribute->getName(), attribute->getValue() / unit));
    }
    return lines;
}

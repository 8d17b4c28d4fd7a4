/*
 * Reads an item's row and turns its base stats into lines of text. For each stat `calcAttribute`
 * works out the number and `formatAttribure` words it; both choose by the kind of stat, so a new
 * kind has to be handled in both. Names and lines are cut to a length in bytes, not in characters.
 */
#include "Game/items/data/QOR_ItemTemplate.h"

#include "Game/core/helper/Lookup.h"
#include "Game/core/tables/QOR_Attribute.h"
#include "Game/core/text/Texts.h"

#include <fmt/format.h>

#include <cmath>

namespace {

constexpr std::size_t kLineBytes = 31;
constexpr std::size_t kNameBytes = 63;

// Expects a value from `calcAttribute`, where hundredths of a percent are already divided by 100.
// Those are rounded, so 12.6 gives "13%", while the last case cuts the fraction off first and
// gives "12%". Rage is shown in pips, without a percent sign.
std::string formatBonus(float value, u8 type)
{
    if (QOR_Attribute::isAmount(type))
        return fmt::format("{:.0f}", value);
    if (QOR_Attribute::isInHundredthsOfPercent(type))
        return fmt::format("{:.0f}%", value);
    if (type == QOR_Attribute::kRage)
        return fmt::format("{:.0f}", value / QOR_Attribute::kRagePerPip);
    return fmt::format("{:.0f}%", std::trunc(value));
}

} // namespace

bool QOR_ItemTemplate::readXmlNode(const QOR_XmlNode& node)
{
    node.read("Id", m_typeId);
    node.read("Type", m_type);
    node.read("Stack", m_stackable);
    node.read("Star", m_star);
    // The highest rank is read from `Cost`, which is no price here.
    node.read("Cost", m_maxRank);
    node.read("ComposeItemID", m_composeId);
    node.read("ComposeNeedNum", m_composeNeedCount);
    node.read("Name", m_name);
    node.read("Desc", m_desc);
    node.read("Icon", m_icon);
    node.read("Card", m_card);
    const auto suit = node.selectFirst("Suit");
    m_suitId = suit ? suit->get<u16>("id") : 0;
    m_attributes = node.readNodesByName<QOR_ItemAttribute>("Attribute");
    return true;
}

bool QOR_ItemTemplate::getIsEquip(ItemType type)
{
    return std::ranges::count(item::kEquipTypes, type) != 0;
}

// Rank 0 gives the bare name and rank 3 adds "+3", both cut to `kNameBytes`. The perfect rank has
// a text of its own.
std::string QOR_ItemTemplate::getNameByRank(u8 rank) const
{
    if (rank > item::kPerfectRank)
        return {};
    if (rank == item::kPerfectRank)
        return fillMsg(item::text::PerfectName, m_name);
    return cutToBytes(rank == 0 ? m_name : fmt::format("{}+{}", m_name, rank), kNameBytes);
}

QOR_ItemAttribute* QOR_ItemTemplate::getAttributeByType(u8 type) const
{
    return findBy(m_attributes, &QOR_ItemAttribute::getType, type);
}

float QOR_ItemTemplate::getAttributeValue(u8 type) const
{
    const QOR_ItemAttribute* attribute = getAttributeByType(type);
    return attribute ? attribute->getValue() : 0;
}

float QOR_ItemTemplate::calcAttribute(u8 type, u8 level, u8 rank) const
{
    return calcAttribute(type, level, rank, getAttributeValue(type));
}

// Only amounts grow with level and rank. A base of 250 in hundredths of a percent gives 2.5 at any
// level, and other stats keep their base.
float QOR_ItemTemplate::calcAttribute(u8 type, u8 level, u8 rank, float base)
{
    if (QOR_Attribute::isAmount(type))
        return QOR_Attribute::grow(base, level, rank);
    return QOR_Attribute::isInHundredthsOfPercent(type) ? base / 100 : base;
}

std::string QOR_ItemTemplate::formatAttribure(std::string_view name, float value, u8 type)
{
    return cutToBytes(fmt::format("{} +{}", name, formatBonus(value, type)), kLineBytes);
}

std::vector<std::string> QOR_ItemTemplate::getAttributeString(u16 level, u8 rank) const
{
    std::vector<std::string> lines;
    for (const auto& attribute : m_attributes) {
        const u8 type = attribute->getType();
        // The level is narrowed to a `u8`, so it has to be below 256.
        lines.push_back(formatAttribure(attribute->getName(), calcAttribute(type, u8(level), rank), type));
    }
    return lines;
}

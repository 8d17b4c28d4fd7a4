/*
 * Loads the names and icons of stat types into one table shared by all attributes, and turns raw
 * values into display text. Lookups go through describe, which covers unknown types, and card
 * values pass through grow before they are formatted. Until load has run, names and icons are
 * empty.
 */
#include "Game/core/tables/QOR_Attribute.h"

#include "Game/core/config/QOR_XmlFile.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace {

constexpr int kTypeCount = 20;

struct Description {
    std::string name;
    std::string icon;
};

std::array<Description, kTypeCount> g_descriptions;

bool isInTable(int type)
{
    return type >= 0 && type < kTypeCount;
}

const Description& describe(int type)
{
    // Keeps the index within the array for any int, negative ones included.
    return g_descriptions[std::size_t(isInTable(type) ? type : QOR_Attribute::kAttack)];
}

} // namespace

bool QOR_Attribute::load()
{
    const auto rows = QOR_XmlFile::create("config/card_property.xml").select("Atrributes|Attribute");
    for (const QOR_XmlNode& row : rows) {
        // Rows with a type outside 0 to 19 are skipped; of two rows with the same type, the later
        // one wins.
        if (const int type = row.get<int>("Type"); isInTable(type))
            g_descriptions[std::size_t(type)] = {row.get<std::string>("Name"), row.get<std::string>("Icon")};
    }
    return !rows.empty();
}

bool QOR_Attribute::readXmlNode(const QOR_XmlNode& node)
{
    node.read("Type", m_type);
    node.read("Value", m_value);
    return true;
}

const std::string& QOR_Attribute::getNameByType(int type)
{
    return describe(type).name;
}

const std::string& QOR_Attribute::getIconByType(int type)
{
    return describe(type).icon;
}

std::string QOR_Attribute::getValueString(int type, float value)
{
    // Zero is printed bare for every type, without a percent sign.
    if (value == 0 || isAmount(type))
        return fmt::format("{:.0f}", value);
    // Shown in pips: a rage of 50 gives "2".
    if (type == kRage)
        return fmt::format("{:.0f}", value / kRagePerPip);
    // Types 13 and 14 turn 1200 into "12%"; the remaining types turn 12 into the same text.
    return fmt::format("{:.0f}%", isInHundredthsOfPercent(type) ? value / 100 : value);
}

std::string QOR_Attribute::getTemplateValueString(int type, float value, int level, int rank)
{
    return getValueString(type, isAmount(type) ? grow(value, level, rank) : value);
}

std::string QOR_Attribute::getValueString2(int level, int rank) const
{
    return getTemplateValueString(m_type, m_value, level, rank);
}

std::string QOR_Attribute::getPropertyString() const
{
    return getName() + ":" + getValueString();
}

// Level 1 at rank 0 gives the base. Each further level adds a tenth of the base and each rank a
// half, without compounding: 100 at level 11 and rank 2 is 100 * (1.0 + 1.0 + 1.0) = 300.
float QOR_Attribute::grow(float base, int level, int rank)
{
    // Narrowed to float first, so that a product a hair below a whole number is not cut down by one.
    return std::trunc(float(base * ((level - 1) * 0.1 + 1.0 + rank * 0.5)));
}

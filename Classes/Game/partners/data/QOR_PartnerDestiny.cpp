/*
 * Reads a bond row and builds the text of its bonuses, where each bonus is formatted and cut to
 * length on its own before it joins the rest.
 */
#include "Game/partners/data/QOR_PartnerDestiny.h"

#include "Game/core/tables/QOR_Attribute.h"
#include "Game/core/text/Texts.h"
#include "Game/partners/data/PartnerIds.h"

namespace {

constexpr std::size_t kMaxEffectBytes = 31;

} // namespace

bool QOR_PartnerDestiny::readXmlNode(const QOR_XmlNode& node)
{
    node.read("destinyID", m_id);
    node.read("destinyType", m_type);
    node.read("destinyName", m_name);
    node.read("destinyNeed1", m_needTypeId);
    m_attributes = node.readNodesByName<QOR_Attribute>("Attribute");
    return true;
}

std::string QOR_PartnerDestiny::getDestinyEffectString() const
{
    std::string effects;
    for (const auto& attribute : m_attributes) {
        if (attribute->getValue() < 1)
            continue;
        // Whole-number division drops the fraction: 1250 gives 12, and 1 to 99 give 0 but are
        // still listed. The check above keeps negative values away from the unsigned conversion.
        const u32 percent = u32(attribute->getValue()) / 100;
        const std::string effect = fillMsg(partner::text::DestinyEffect, attribute->getName(), percent);
        effects += cutToBytes(formatSafely(effect, ""), kMaxEffectBytes);
    }
    return effects;
}

#pragma once

#include "Game/core/config/QOR_ClientData.h"

class QOR_Attribute;

/// A bond: bonuses that a partner has while another partner is in the team, or while it wears an item.
class QOR_PartnerDestiny : public QOR_ClientData {
public:
    enum class Type : u8 { Partner = 1, Item = 2 };

    bool readXmlNode(const QOR_XmlNode& node) override;

    u16 getID() const { return m_id; }
    Type getType() const { return m_type; }
    const std::string& getName() const { return m_name; }
    /// The template of the partner or item that the bond needs.
    u16 getNeedTypeID() const { return m_needTypeId; }
    /// The bonuses, in hundredths of a percent.
    const RefList<QOR_Attribute>& getAttrubutes() const { return m_attributes; }
    std::string getDestinyEffectString() const;

private:
    u16 m_id = 0;
    Type m_type{};
    std::string m_name;
    u16 m_needTypeId = 0;
    RefList<QOR_Attribute> m_attributes;
};

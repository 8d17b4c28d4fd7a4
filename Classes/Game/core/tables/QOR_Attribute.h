#pragma once

#include "Game/core/Types.h"
#include "Game/core/config/QOR_ClientData.h"

/// One stat of a partner or an item, and the names, icons and value texts of all types of stat.
class QOR_Attribute : public QOR_ClientData {
public:
    static constexpr u8 kAttack = 1;
    static constexpr u8 kHp = 2;
    static constexpr u8 kRage = 11;
    static constexpr float kRagePerPip = 25;

    /// Amounts grow with level and rank; the other stats do not.
    static constexpr bool isAmount(int type) { return type == kAttack || type == kHp; }
    static constexpr bool isInHundredthsOfPercent(int type) { return type == 13 || type == 14; }

    explicit QOR_Attribute(u8 type = 0, float value = 0) : m_type(type), m_value(value) {}

    /// Reads the names and icons. False when the table has no rows.
    static bool load();
    bool readXmlNode(const QOR_XmlNode& node) override;

    u8 getType() const { return m_type; }
    void setType(u8 type) { m_type = type; }
    float getValue() const { return m_value; }
    void setValue(float value) { m_value = value; }

    /// A type beyond the table has the name and icon of attack.
    static const std::string& getNameByType(int type);
    static const std::string& getIconByType(int type);
    const std::string& getName() const { return getNameByType(m_type); }
    const std::string& getIcon() const { return getIconByType(m_type); }

    /// The value as the player sees it: "1520", "12%".
    static std::string getValueString(int type, float value);
    std::string getValueString() const { return getValueString(m_type, m_value); }
    /// Likewise, with attack and HP grown for a card's level and rank.
    static std::string getTemplateValueString(int type, float value, int level, int rank);
    std::string getValueString2(int level, int rank) const;
    /// "Attack:1520"
    std::string getPropertyString() const;

    /// A template's attack or HP at a level and rank.
    static float grow(float base, int level, int rank);

private:
    u8 m_type;
    float m_value;
};

#pragma once

#include "Game/core/config/QOR_ClientData.h"
#include "Game/items/data/ItemIds.h"

class QOR_Attribute;

/// One stat that a piece of equipment gives.
using QOR_ItemAttribute = QOR_Attribute;

/// What all items of one kind share, and how their stats grow with level and rank.
class QOR_ItemTemplate : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    u16 getTypeId() const { return m_typeId; }
    ItemType getType() const { return m_type; }
    bool getIsStack() const { return m_stackable; }
    u8 getItemStar() const { return m_star; }
    u8 getMaxRank() const { return m_maxRank; }
    /// 0 for an item of no suit.
    u16 getSuitID() const { return m_suitId; }
    /// What `getComposeNeedCount` of these turn into; 0 for nothing.
    u16 getComposeID() const { return m_composeId; }
    u16 getComposeNeedCount() const { return m_composeNeedCount; }
    const std::string& getName() const { return m_name; }
    const std::string& getDesc() const { return m_desc; }
    const std::string& getIcon() const { return m_icon; }
    const std::string& getCard() const { return m_card; }

    bool getIsEquip() const { return getIsEquip(m_type); }
    static bool getIsEquip(ItemType type);
    /// The name in rewards and broadcasts; owned items use `QOR_ItemData::getName`. Empty above the perfect rank.
    std::string getNameByRank(u8 rank) const;

    const RefList<QOR_ItemAttribute>& getAttributes() const { return m_attributes; }
    /// Null, and a value of 0, for a stat that the item does not give.
    QOR_ItemAttribute* getAttributeByType(u8 type) const;
    float getAttributeValue(u8 type) const;
    /// The value shown for a stat at that level and rank.
    float calcAttribute(u8 type, u8 level, u8 rank) const;
    static float calcAttribute(u8 type, u8 level, u8 rank, float base);
    /// "Attack +120", from a value that `calcAttribute` gave.
    static std::string formatAttribure(std::string_view name, float value, u8 type);
    /// One such line for each stat.
    std::vector<std::string> getAttributeString(u16 level, u8 rank) const;

private:
    u16 m_typeId = 0;
    ItemType m_type = ItemType::None;
    bool m_stackable = false;
    u8 m_star = 0;
    u8 m_maxRank = 0;
    u16 m_suitId = 0;
    u16 m_composeId = 0;
    u16 m_composeNeedCount = 0;
    std::string m_name;
    std::string m_desc;
    std::string m_icon;
    std::string m_card;
    RefList<QOR_ItemAttribute> m_attributes;
};

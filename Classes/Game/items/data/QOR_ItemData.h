#pragma once

#include "Game/core/net/QOR_ServerData.h"
#include "Game/items/data/QOR_ItemTemplate.h"

/// One thing the player owns: a stack in the bag or a piece of equipment.
class QOR_ItemData : public QOR_ServerData {
public:
    /// An item to show that nobody owns, with a uid and a count of 0. Null for an unknown template.
    static RefPtr<QOR_ItemData> create(u16 templateId, u16 level, u8 rank);

    /// An item in the bag: it has a count and no wearer.
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;
    /// A worn piece: it has a wearer, and its count stays 0.
    void readEquipMsg(QOR_MsgBuffer& buffer);

    u64 getUid() const { return m_uid; }
    /// The template id.
    u16 getTypeID() const { return m_templateId; }
    /// Null for an unknown template. An item in `QOR_ItemDataCenter` always has one.
    QOR_ItemTemplate* getItemTemplate() const;

    u8 getLevel() const { return m_level; }
    void setLevel(u8 level) { m_level = level; }
    u8 getRank() const { return m_rank; }
    void setRank(u8 rank) { m_rank = rank; }
    u16 getCount() const { return m_count; }
    void setCount(u16 count) { m_count = count; }
    u16 getExp() const { return m_exp; }

    /// The partner that wears it and where (1 to 6); both are 0 in the bag.
    u64 getTargetPartnerID() const { return m_wearerUid; }
    void setTargetPartnerID(u64 uid) { m_wearerUid = uid; }
    u8 getEquipPos() const { return m_equipPos; }
    void setEquipPos(u8 position) { m_equipPos = position; }
    bool getIsUsed() const { return m_wearerUid != 0 || m_equipPos != 0; }

    /// Whether this is debris, and enough of it to compose.
    bool getCanCombine() const;
    bool getIsSuitPart(u16 suitId) const;

    /// The name with its rank: "Oak Club+3".
    std::string getName() const;
    static std::string getName(std::string_view name, int rank);
    /// One line for each stat, at this level and rank.
    std::vector<std::string> getAttributeString() const;

private:
    u64 m_uid = 0;
    u16 m_templateId = 0;
    u8 m_level = 1;
    u8 m_rank = 0;
    u16 m_count = 0;
    u64 m_wearerUid = 0;
    u8 m_equipPos = 0;
    u16 m_exp = 0;
    mutable RefPtr<QOR_ItemTemplate> m_template;
};

using ItemList = RefList<QOR_ItemData>;

#pragma once

#include "Game/core/config/QOR_ClientData.h"
#include "Game/partners/data/PartnerIds.h"

#include <array>

class QOR_Attribute;
class QOR_PartnerDestiny;
class QOR_PartnerSkill;

/// What all cards of one kind share: base values, names and pictures per shape, talents, skills and destinies.
class QOR_PartnerTemplate : public QOR_ClientData {
public:
    enum class BattleType : u8 { None, Attack, Defence, Balanced };

    static constexpr u8 kSkillSlots = 11;
    static constexpr u8 kMustKillSlot = 1;
    static constexpr u8 kDestinySlots = 4;

    bool readXmlNode(const QOR_XmlNode& node) override;

    u32 getTypeID() const { return m_typeId; }
    u8 getStar() const { return m_star; }
    u8 getKingdom() const { return m_kingdom; }
    u32 getCost() const { return m_cost; }
    u32 getAttack() const { return m_attack; }
    u32 getMaxHp() const { return m_maxHp; }
    /// The cost rows of the awakenings at ranks 9, 19, 29 and 39.
    u16 getRankGodID() const { return m_rankGodId; }
    u16 getRankSaintID() const { return m_rankSaintId; }
    u16 getRankThirdID() const { return m_rankThirdId; }
    u16 getRankFourthID() const { return m_rankFourthId; }
    const std::string& getDescription() const { return m_description; }
    /// The template that a star upgrade makes of this one.
    u32 getUpstarpetid() const { return m_upstarpetid; }
    BattleType getBattleType() const { return m_battleType; }
    const std::string& getVoice() const { return m_voice; }

    /// Shapes count from 1; an unknown one gives the first.
    const std::string& getPartnerName(u8 shape) const { return look(shape).name; }
    const std::string& getPartnerFace(u8 shape) const { return look(shape).face; }
    const std::string& getPartnerCard(u8 shape) const { return look(shape).card; }
    const std::string& getPartnerNameByRank(u16 rank) const;
    /// The title of a rank.
    static std::string getShape(u16 rank);

    /// 0 and null for an empty slot.
    u16 getSkillIDByIndex(u8 index) const;
    QOR_PartnerSkill* getSkillByIndex(u8 index) const;
    std::string getMustKillName() const;

    QOR_PartnerDestiny* getDestinyIDByIndex(u8 index) const;
    /// The destinies up to the first slot that has none.
    RefList<QOR_PartnerDestiny> getDestinys() const;

    const RefList<QOR_Attribute>& getAttributeList() const { return m_attributes; }
    /// One line for each attribute that counts as a talent.
    std::vector<std::string> getTenlentString() const;

private:
    struct Look {
        std::string name;
        std::string face;
        std::string card;
    };

    const Look& look(u8 shape) const;

    u32 m_typeId = 0;
    u8 m_star = 0;
    u8 m_kingdom = 0;
    u32 m_cost = 0;
    u32 m_attack = 0;
    u32 m_maxHp = 0;
    u16 m_rankGodId = 0;
    u16 m_rankSaintId = 0;
    u16 m_rankThirdId = 0;
    u16 m_rankFourthId = 0;
    std::string m_description;
    u32 m_upstarpetid = 0;
    BattleType m_battleType = BattleType::None;
    std::string m_voice;
    std::array<Look, partner::kShapeCount> m_looks;
    RefList<QOR_Attribute> m_attributes;
    std::array<u16, kSkillSlots> m_skills{};
    std::array<u16, kDestinySlots> m_destinies{};
};

#pragma once

#include "Game/core/net/QOR_ServerData.h"
#include "Game/partners/data/PartnerIds.h"

class QOR_Attribute;
class QOR_PartnerTemplate;

/// A partner card: one that a player owns, or one with uid 0 that is built from a template to be shown.
class QOR_PartnerData : public QOR_ServerData {
public:
    /// Null for an unknown template.
    static RefPtr<QOR_PartnerData> create(u32 typeId, u16 level, u16 rank);

    void readMsgBuffer(QOR_MsgBuffer& buffer) override;
    /// Reads the new values that follow the uid in a change push.
    void readChange(QOR_MsgBuffer& buffer);
    /// Reads the attributes that follow the uid in a detail reply.
    void resetProperty(QOR_MsgBuffer& buffer);
    void clearAttribures() { m_attributes.clear(); }
    /// Empty until a detail reply has been read.
    const RefList<QOR_Attribute>& getAttributeList() const { return m_attributes; }

    u64 getUid() const { return m_uid; }
    u32 getTypeId() const { return m_typeId; }
    u16 getRank() const { return m_rank; }
    u16 getLevel() const { return m_level; }
    u32 getAttack() const { return m_attack; }
    void setAttack(u32 attack) { m_attack = attack; }
    u32 getMaxHp() const { return m_maxHp; }
    void setMaxHp(u32 maxHp) { m_maxHp = maxHp; }
    u64 getFightPower() const { return m_fightPower; }
    void setFightPower(u64 power) { m_fightPower = power; }
    /// Counted from level 1.
    u64 getExp() const { return m_exp; }
    void setExp(u64 exp) { m_exp = exp; }
    bool getIsInTeam() const { return m_isInTeam; }
    void setIsInTeam(bool inTeam) { m_isInTeam = inTeam; }
    /// The step of the enhance chain that its equipment has reached.
    u8 getEnhance() const { return m_enhance; }
    void setEnhance(u8 enhance) { m_enhance = enhance; }
    /// The evolve value that has gone into this card.
    i64 getCurrentStarcost() const { return m_currentStarcost; }
    void setCurrentStarcost(i64 starcost) { m_currentStarcost = starcost; }
    /// A marker that is free for windows to use.
    u32 getTag() const { return m_tag; }
    void setTag(u32 tag) { m_tag = tag; }

    /// Null for an unknown template; the name and the pictures are then empty, and the original values 0.
    QOR_PartnerTemplate* getPartnerTemplate() const;
    /// With the rank suffix: "Vulpa+3".
    std::string getName() const;
    static std::string getName(const QOR_PartnerTemplate* partnerTemplate, u16 rank);
    std::string getCard() const;
    std::string getIcon() const;
    u8 getShape() const { return getShape(m_rank); }
    static u8 getShape(u16 rank) { return u8(rank / partner::kRanksPerShape + 1); }
    /// The title of its rank.
    std::string getShapeString() const;

    /// What level and rank alone give, without equipment and bonds.
    int getOriginalAttack() const;
    int getOriginalHp() const;
    static int calPartnerAttack(int base, u16 level, u16 rank);
    static int calPartnerHP(int base, u16 level, u16 rank) { return calPartnerAttack(base, level, rank); }
    /// Falls back on the original attack and HP where the server gave none.
    void fixData();

    /// The number of star upgrades behind a template id.
    static int getStepByCardId(int id);
    /// The template id before any star upgrade.
    static int getBaseCardId(int id);
    /// Partners beyond this step are not offered for a star upgrade.
    static constexpr u32 kUpgradeStepLimit = 4;

private:
    u64 m_uid = 0;
    u32 m_typeId = 0;
    u16 m_rank = 0;
    u16 m_level = 0;
    u32 m_attack = 0;
    u32 m_maxHp = 0;
    u64 m_fightPower = 0;
    u64 m_exp = 0;
    i64 m_currentStarcost = 0;
    u8 m_enhance = 0;
    bool m_isInTeam = false;
    u32 m_tag = 0;
    RefList<QOR_Attribute> m_attributes;
};

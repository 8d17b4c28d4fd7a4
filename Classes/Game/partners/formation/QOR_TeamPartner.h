#pragma once

#include "Game/core/net/QOR_ServerData.h"
#include "Game/partners/formation/FormationIds.h"

class QOR_ItemData;
class QOR_PartnerData;

/// One position of a lineup, with its partner and the items worn there. A slot of the player's own team points
/// into the partner and item stores; one of another player's team carries records of its own.
class QOR_TeamPartner : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;
    /// Links an own slot to the stored partner and items that it names.
    void refresh();
    /// Lets go of what `refresh` linked.
    void cleanReference();

    u8 getPos() const { return m_pos; }
    void setPos(u8 pos) { m_pos = pos; }
    /// Its place among the filled slots, from 0.
    u8 getIndex() const { return m_index; }
    void setIndex(u8 index) { m_index = index; }
    /// The partner's uid; 0 in another player's lineup.
    u64 getUid() const { return m_partnerUid; }
    bool getIsSelf() const { return m_partnerUid != 0; }

    /// May be null.
    QOR_PartnerData* getPartnerData() const { return m_partner; }
    u64 getPower() const;
    bool canDownPartner() const { return getIsSelf() && m_partner; }
    /// Sends the partner to the bench; false when there is none.
    bool downPartner();
    /// Replaces the partner. The equipment stays on the position and passes to the newcomer.
    void upPartner(const RefPtr<QOR_PartnerData>& partner);

    const RefList<QOR_ItemData>& getEquips() const { return m_equips; }
    /// Null when nothing is worn there.
    QOR_ItemData* getEquipDataByPos(u8 pos) const;
    bool hasEquip(u32 typeId) const;
    /// Appends the template ids of the worn parts of a suit. True when `parts` holds any afterwards.
    bool getSameSuitPartCount(u16 suitId, std::vector<u16>& parts) const;
    bool equipDownItem(u8 pos);
    /// Takes off what is worn at `pos`, and takes the item from the team member who wears it.
    bool equipUpItem(u8 pos, const RefPtr<QOR_ItemData>& item);

private:
    u8 m_pos = 0;
    u8 m_index = 0;
    u64 m_partnerUid = 0;
    std::vector<u64> m_itemUids;
    RefPtr<QOR_PartnerData> m_partner;
    RefList<QOR_ItemData> m_equips;
};

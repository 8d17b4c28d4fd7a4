#pragma once

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/net/QOR_MsgDeliver.h"
#include "Game/partners/data/PartnerIds.h"
#include "Game/partners/data/QOR_PartnerData.h"

#include <functional>
#include <map>

/// The player's partners, in order of arrival, kept current from the server's replies and pushes.
class QOR_PartnerDataCenter : public QOR_MsgDeliver {
public:
    using Partners = RefList<QOR_PartnerData>;
    /// Evolve materials by uid.
    using Chosen = std::map<u64, RefPtr<QOR_PartnerData>>;

    QOR_PartnerDataCenter();

    void onLoading() override { send_pet_info(); }
    void onDestroy() override { m_partners.clear(); }

    /// A partner outside the store, whose power is its attack. Null without a template.
    static RefPtr<QOR_PartnerData> createInstance(const QOR_PartnerTemplate* partnerTemplate, u16 rank, u16 level);
    static int calPartnerAttack(int base, u16 level, u16 rank)
    {
        return QOR_PartnerData::calPartnerAttack(base, level, rank);
    }
    static int calPartnerHP(int base, u16 level, u16 rank) { return QOR_PartnerData::calPartnerHP(base, level, rank); }

    /// Null when there is none.
    QOR_PartnerData* getPartnerDataByUid(u64 uid) const;
    const Partners& getPartnerArray() const { return m_partners; }
    Partners getPartnerArray(const std::function<bool(const QOR_PartnerData&)>& accept) const;
    /// Counts only the partners outside the team.
    int getPartnerCount() const;
    int getPartnerNumByTypeId(u32 typeId) const;

    Partners getArrayByStar(u8 star, u64 excludeUid, bool skipInTeam) const;
    /// The partners of every star that are not chosen yet.
    Partners getAllArrayByStar(const Chosen& chosen, u64 excludeUid, bool skipInTeam) const;
    /// Star-upgrade material for `partner`: untrained cards of that template outside the team. Those that are
    /// further upgraded than `partner` come last.
    Partners getAllArrayByUpStepId(const QOR_PartnerData& partner, u32 typeId) const;
    /// The same among the cards that upgrade along the same line as `partner`.
    Partners getAllArrayByUpstarId(const QOR_PartnerData& partner) const;

    /// Does nothing when the uid is already stored.
    void addPartnerByPartnerData(const RefPtr<QOR_PartnerData>& partner);
    void removePartnerByUID(u64 uid);

    static void send_pet_info();
    static void send_partner_detail(u64 uid);
    /// `items` holds the count to use of each item uid.
    static void send_partner_levelup(u64 uid, const std::map<u64, u16>& items);
    static void send_pet_up_rank(u64 uid, u64 materialUid);
    static void send_pet_up_rank_reset(u64 uid, const Chosen& chosen);
    static void send_pet_down_rank(u64 uid);

private:
    void readList(QOR_MsgBuffer& buffer);
    void readChange(QOR_MsgBuffer& buffer);
    void readExp(QOR_MsgBuffer& buffer);
    void append(QOR_MsgBuffer& buffer);
    void appendList(QOR_MsgBuffer& buffer);
    void removeList(QOR_MsgBuffer& buffer);
    void onEvolveReply(const partner::EvolveReply& reply);
    Partners upgradeMaterials(const QOR_PartnerData& partner,
                              const std::function<bool(const QOR_PartnerTemplate&)>& fits) const;

    Partners m_partners;
};

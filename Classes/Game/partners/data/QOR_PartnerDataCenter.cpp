/*
 * Keeps the player's partners in one list, lets server messages update it and answers queries from
 * it. Messages that add partners end in `append`, and those that take them away end in
 * `removePartnerByUID`. The `send_` methods only send a request and leave the list alone, so a
 * caller sees the effect after the server's answer. The filtered queries go through
 * `getPartnerArray`, which keeps the order of the list.
 */
#include "Game/partners/data/QOR_PartnerDataCenter.h"

#include "Game/core/helper/Lookup.h"
#include "Game/core/net/Requests.h"
#include "Game/partners/data/PartnerTraits.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"

#include <algorithm>

using namespace partner;

namespace {

bool isOffered(const QOR_PartnerData& candidate, u64 excludeUid, bool skipInTeam)
{
    // Keeps a card from being offered for its own training; team members drop out only if the
    // caller asks for it.
    return candidate.getUid() != excludeUid && !(skipInTeam && candidate.getIsInTeam());
}

} // namespace

QOR_PartnerDataCenter::QOR_PartnerDataCenter()
{
    onReply(msg::ListReply, &QOR_PartnerDataCenter::readList);
    onReply(msg::Changed, &QOR_PartnerDataCenter::readChange);
    onReply(msg::Exp, &QOR_PartnerDataCenter::readExp);
    onReply(msg::Added, &QOR_PartnerDataCenter::append);
    onReply(msg::EvolveReply, &QOR_PartnerDataCenter::onEvolveReply);
    onReply(msg::Removed, &QOR_PartnerDataCenter::removeList);
    onReply(msg::AddedList, &QOR_PartnerDataCenter::appendList);
    // `Gained` is read in the same way as `AddedList`.
    onReply(msg::Gained, &QOR_PartnerDataCenter::appendList);
}

void QOR_PartnerDataCenter::readList(QOR_MsgBuffer& buffer)
{
    // The new list replaces the old one entirely, so a partner object that someone kept from
    // before is no longer the stored one and gets no further updates.
    m_partners.clear();
    appendList(buffer);
}

void QOR_PartnerDataCenter::readChange(QOR_MsgBuffer& buffer)
{
    // The uid is taken off first, since the partner's own `readChange` starts with the field
    // behind it.
    if (QOR_PartnerData* changed = getPartnerDataByUid(buffer.next<u64>()))
        changed->readChange(buffer);
}

void QOR_PartnerDataCenter::readExp(QOR_MsgBuffer& buffer)
{
    // Nothing is changed unless both fields could be read.
    if (u64 uid = 0, exp = 0; buffer.readFields(uid, exp)) {
        if (QOR_PartnerData* changed = getPartnerDataByUid(uid))
            changed->setExp(exp);
    }
}

void QOR_PartnerDataCenter::append(QOR_MsgBuffer& buffer)
{
    const auto added = buffer.next<RefPtr<QOR_PartnerData>>();
    // Fills in attack and HP from the template when the message gave an HP of 0.
    added->fixData();
    m_partners.push_back(added);
}

void QOR_PartnerDataCenter::appendList(QOR_MsgBuffer& buffer)
{
    buffer.forEach([&] { append(buffer); });
}

void QOR_PartnerDataCenter::removeList(QOR_MsgBuffer& buffer)
{
    for (const u64 uid : buffer.readList<u64>())
        removePartnerByUID(uid);
}

void QOR_PartnerDataCenter::onEvolveReply(const EvolveReply& reply)
{
    // Any other result comes without uids, so there is nothing to update.
    if (reply.result != EvolveResult::Evolved)
        return;
    for (const u64 uid : reply.usedUp)
        removePartnerByUID(uid);
    // The reply holds no new stats for the evolved partner. Its attributes are dropped as
    // outdated, and the list stays empty until a detail reply is read again.
    if (QOR_PartnerData* evolved = getPartnerDataByUid(reply.uid))
        evolved->clearAttribures();
}

RefPtr<QOR_PartnerData> QOR_PartnerDataCenter::createInstance(const QOR_PartnerTemplate* partnerTemplate, u16 rank,
                                                              u16 level)
{
    if (!partnerTemplate)
        return nullptr;
    // `create` takes level before rank, the reverse of this method's own order. Both are plain
    // u16, so the compiler won't notice a swap.
    RefPtr<QOR_PartnerData> created = QOR_PartnerData::create(partnerTemplate->getTypeID(), level, rank);
    // No server value exists for a partner built here, so its attack, which `create` has just
    // worked out, serves as fight power.
    if (created)
        created->setFightPower(created->getAttack());
    return created;
}

QOR_PartnerData* QOR_PartnerDataCenter::getPartnerDataByUid(u64 uid) const
{
    return findBy(m_partners, &QOR_PartnerData::getUid, uid);
}

QOR_PartnerDataCenter::Partners
QOR_PartnerDataCenter::getPartnerArray(const std::function<bool(const QOR_PartnerData&)>& accept) const
{
    Partners accepted;
    // The result shares the stored partners and does not copy them, so a change made through it
    // shows up in the list too.
    std::ranges::copy_if(m_partners, std::back_inserter(accepted), [&](const auto& stored) { return accept(*stored); });
    return accepted;
}

int QOR_PartnerDataCenter::getPartnerCount() const
{
    // Counts only the partners outside the team, not the whole list.
    return int(std::ranges::count(m_partners, false, &QOR_PartnerData::getIsInTeam));
}

int QOR_PartnerDataCenter::getPartnerNumByTypeId(u32 typeId) const
{
    // Team members are counted here as well.
    return int(std::ranges::count(m_partners, typeId, &QOR_PartnerData::getTypeId));
}

QOR_PartnerDataCenter::Partners QOR_PartnerDataCenter::getArrayByStar(u8 star, u64 excludeUid, bool skipInTeam) const
{
    return getPartnerArray([&](const QOR_PartnerData& candidate) {
        const QOR_PartnerTemplate* partnerTemplate = candidate.getPartnerTemplate();
        // The template is tested first, so a partner with an unknown one is left out, whatever
        // star is asked for.
        return partnerTemplate && partnerTemplate->getStar() == star && isOffered(candidate, excludeUid, skipInTeam);
    });
}

QOR_PartnerDataCenter::Partners QOR_PartnerDataCenter::getAllArrayByStar(const Chosen& chosen, u64 excludeUid,
                                                                         bool skipInTeam) const
{
    return getPartnerArray([&](const QOR_PartnerData& candidate) {
        // Partners of every star pass; only the excluded card, those already chosen and, on
        // request, team members are left out.
        return isOffered(candidate, excludeUid, skipInTeam) && !chosen.contains(candidate.getUid());
    });
}

QOR_PartnerDataCenter::Partners QOR_PartnerDataCenter::getAllArrayByUpStepId(const QOR_PartnerData& partner,
                                                                             u32 typeId) const
{
    return upgradeMaterials(partner, [&](const QOR_PartnerTemplate& kind) { return kind.getTypeID() == typeId; });
}

QOR_PartnerDataCenter::Partners QOR_PartnerDataCenter::getAllArrayByUpstarId(const QOR_PartnerData& partner) const
{
    // The remainder is the same for all star steps of one card: targets 11234 and 21234 both give
    // 1234. Copies at another step therefore match too.
    const u32 line = upgradeTarget(partner) % kCardIdStep;
    return upgradeMaterials(
        partner, [&](const QOR_PartnerTemplate& kind) { return kind.getUpstarpetid() % kCardIdStep == line; });
}

QOR_PartnerDataCenter::Partners
QOR_PartnerDataCenter::upgradeMaterials(const QOR_PartnerData& partner,
                                        const std::function<bool(const QOR_PartnerTemplate&)>& fits) const
{
    Partners materials = getPartnerArray([&](const QOR_PartnerData& candidate) {
        const QOR_PartnerTemplate* kind = candidate.getPartnerTemplate();
        // Only cards still at level 1 and rank 0 are used up, so no training is lost with them.
        // Team members are never offered here.
        const bool untrained = candidate.getLevel() == 1 && candidate.getRank() == 0;
        return untrained && isOffered(candidate, partner.getUid(), true) && kind && fits(*kind);
    });
    // Puts cards whose target is not above the partner's first and keeps the order within both
    // groups. For a partner with target 21234, cards with 31234, 11234 and 21234 come out as
    // 11234, 21234, 31234.
    std::ranges::stable_partition(materials,
                                  [&](const auto& card) { return upgradeTarget(*card) <= upgradeTarget(partner); });
    return materials;
}

void QOR_PartnerDataCenter::addPartnerByPartnerData(const RefPtr<QOR_PartnerData>& partner)
{
    // Adding a stored uid again does nothing. That includes uid 0, so of the partners built from
    // templates only one could be in the list at a time.
    if (partner && !getPartnerDataByUid(partner->getUid()))
        m_partners.push_back(partner);
}

void QOR_PartnerDataCenter::removePartnerByUID(u64 uid)
{
    // An unknown uid is ignored. Erasing gives up only the list's own reference, so a window that
    // holds the partner can go on using it.
    if (const auto found = std::ranges::find(m_partners, uid, &QOR_PartnerData::getUid); found != m_partners.end())
        m_partners.erase(found);
}

void QOR_PartnerDataCenter::send_pet_info()
{
    sendRequest(msg::List);
}

void QOR_PartnerDataCenter::send_partner_detail(u64 uid)
{
    sendRequest(msg::Detail, uid);
}

void QOR_PartnerDataCenter::send_partner_levelup(u64 uid, const std::map<u64, u16>& items)
{
    QOR_SocketRequest request(msg::LevelUp);
    // The number of pairs goes ahead of the pairs themselves, so the reader knows how many follow.
    // The map holds each item uid once.
    request.getBuffer().writeFields(uid, u16(items.size()));
    for (const auto& [itemUid, count] : items)
        request.getBuffer().writeFields(itemUid, count);
    sendRequest(std::move(request));
}

void QOR_PartnerDataCenter::send_pet_up_rank(u64 uid, u64 materialUid)
{
    sendRequest(msg::Evolve, uid, materialUid);
}

void QOR_PartnerDataCenter::send_pet_up_rank_reset(u64 uid, const Chosen& chosen)
{
    std::vector<u64> materialUids;
    // Only the uids are sent; the partners they map to are not needed.
    for (const auto& [materialUid, material] : chosen)
        materialUids.push_back(materialUid);
    // Uses the same message id as `send_pet_up_rank`, but with a list of materials in place of a
    // single uid.
    sendRequest(msg::Evolve, uid, materialUids);
}

void QOR_PartnerDataCenter::send_pet_down_rank(u64 uid)
{
    sendRequest(msg::DownRank, uid);
}

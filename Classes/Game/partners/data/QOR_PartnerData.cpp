/*
 * Reads a partner's values from server messages and derives its name, pictures and original stats
 * from template, level and rank. The template is looked up by type id on each call, so a change
 * push with a new id alters all of these at once. The attribute list comes from a separate detail
 * reply and is emptied by the next change.
 */
#include "Game/partners/data/QOR_PartnerData.h"

#include "Game/core/tables/QOR_Attribute.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"

#include <algorithm>
#include <limits>

namespace {

// Each entry takes the next value of the detail reply, so changing the order would give values to
// the wrong attributes.
constexpr u8 kDetailTypesInWireOrder[] = {11, 12, 7, 8, 9, 10, 13, 14, 15, 16, 3, 4, 5, 6};
constexpr int kFirstBaseId = 1000;
constexpr int kMaxSteps = 10;

} // namespace

RefPtr<QOR_PartnerData> QOR_PartnerData::create(u32 typeId, u16 level, u16 rank)
{
    if (!findPartnerTemplate(typeId))
        return nullptr;
    RefPtr<QOR_PartnerData> partner = make<QOR_PartnerData>();
    partner->m_typeId = typeId;
    partner->m_level = level;
    partner->m_rank = rank;
    partner->fixData();
    return partner;
}

void QOR_PartnerData::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    // The type id comes second here but next to last in `readChange`, so the two field lists are
    // not interchangeable.
    buffer.readFields(m_uid, m_typeId, m_rank, m_level, m_attack, m_maxHp, m_fightPower, m_exp, m_currentStarcost,
                      m_enhance);
}

void QOR_PartnerData::readChange(QOR_MsgBuffer& buffer)
{
    clearAttribures();
    buffer.readFields(m_rank, m_level, m_attack, m_maxHp, m_fightPower, m_exp, m_currentStarcost, m_typeId, m_enhance);
    // Has to follow the reading, because the fallback is worked out from the new type id, level
    // and rank.
    fixData();
}

void QOR_PartnerData::resetProperty(QOR_MsgBuffer& buffer)
{
    clearAttribures();
    for (const u8 type : kDetailTypesInWireOrder)
        m_attributes.push_back(make<QOR_Attribute>(type, float(buffer.next<u16>())));
    // Attack and HP are not read from the detail reply but taken from the values already stored.
    m_attributes.push_back(make<QOR_Attribute>(QOR_Attribute::kAttack, float(m_attack)));
    m_attributes.push_back(make<QOR_Attribute>(QOR_Attribute::kHp, float(m_maxHp)));
}

QOR_PartnerTemplate* QOR_PartnerData::getPartnerTemplate() const
{
    return findPartnerTemplate(m_typeId);
}

std::string QOR_PartnerData::getName() const
{
    return getName(getPartnerTemplate(), m_rank);
}

std::string QOR_PartnerData::getName(const QOR_PartnerTemplate* partnerTemplate, u16 rank)
{
    if (!partnerTemplate)
        return {};
    const std::string& name = partnerTemplate->getPartnerNameByRank(rank);
    // Rank 13 adds "+3", while rank 20 leaves 0 and shows the plain name.
    const int suffix = rank % partner::kRanksPerShape;
    return suffix == 0 ? name : name + "+" + std::to_string(suffix);
}

std::string QOR_PartnerData::getCard() const
{
    const QOR_PartnerTemplate* partnerTemplate = getPartnerTemplate();
    return partnerTemplate ? partnerTemplate->getPartnerCard(getShape()) : std::string();
}

std::string QOR_PartnerData::getIcon() const
{
    const QOR_PartnerTemplate* partnerTemplate = getPartnerTemplate();
    return partnerTemplate ? partnerTemplate->getPartnerFace(getShape()) : std::string();
}

std::string QOR_PartnerData::getShapeString() const
{
    return QOR_PartnerTemplate::getShape(m_rank);
}

int QOR_PartnerData::getOriginalAttack() const
{
    const QOR_PartnerTemplate* partnerTemplate = getPartnerTemplate();
    return partnerTemplate ? calPartnerAttack(int(partnerTemplate->getAttack()), m_level, m_rank) : 0;
}

int QOR_PartnerData::getOriginalHp() const
{
    const QOR_PartnerTemplate* partnerTemplate = getPartnerTemplate();
    return partnerTemplate ? calPartnerHP(int(partnerTemplate->getMaxHp()), m_level, m_rank) : 0;
}

int QOR_PartnerData::calPartnerAttack(int base, u16 level, u16 rank)
{
    // Converting a double that lies outside the range of int is undefined, so the value is clamped
    // first. HP grows by the same formula.
    const double grown = QOR_Attribute::grow(float(base), level, rank);
    return int(std::clamp<double>(grown, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void QOR_PartnerData::fixData()
{
    // An HP of 0 is the sign that stats are lacking. Attack is then replaced along with it, while
    // a partner that has HP keeps its attack even if that is 0.
    if (m_maxHp != 0 || !getPartnerTemplate())
        return;
    m_attack = u32(getOriginalAttack());
    m_maxHp = u32(getOriginalHp());
}

int QOR_PartnerData::getStepByCardId(int id)
{
    // 21234 gives 2; a negative id counts as 0.
    return std::max(id, 0) / partner::kCardIdStep;
}

int QOR_PartnerData::getBaseCardId(int id)
{
    i64 base = id;
    // An id from 1000 to 9999 is returned unchanged, and 21234 loses 10000 twice to give 1234. The
    // step limit ends the loop for any id.
    for (int step = 0; step < kMaxSteps && (base < kFirstBaseId || base >= partner::kCardIdStep); ++step)
        base -= partner::kCardIdStep;
    return int(base);
}

#pragma once

#include "Game/core/reward/RewardIds.h"

#include <functional>

class QOR_MsgBuffer;

/// One entry of a reward: so many of an item, a currency or a partner.
class QOR_RewardData : public engine::Ref {
public:
    QOR_RewardData(RewardType type, u32 value, u32 count) : m_type(type), m_value(value), m_count(count) {}

    static RefPtr<QOR_RewardData> create(RewardType type, u32 value, u32 count);
    static RefPtr<QOR_RewardData> createCoin(u32 count);
    static RefPtr<QOR_RewardData> createBerry(u32 count);
    static RefPtr<QOR_RewardData> createExp(u32 count);
    static RefPtr<QOR_RewardData> createGold(u32 count);

    static RefPtr<QOR_RewardData> readItemView(QOR_MsgBuffer& buffer);
    static RefPtr<QOR_RewardData> readPartnerView(QOR_MsgBuffer& buffer);
    /// A 16-bit template id and a 32-bit count.
    static RefPtr<QOR_RewardData> readIdNum(QOR_MsgBuffer& buffer, RewardType type);
    /// A kind byte and what that kind carries. Null for a kind that shows nothing.
    static RefPtr<QOR_RewardData> readRewardView(QOR_MsgBuffer& buffer);
    /// A kind byte, a template id and a count: an item, or for any other kind a partner.
    static RefPtr<QOR_RewardData> readShortView(QOR_MsgBuffer& buffer);

    RewardType getType() const { return m_type; }
    void setType(RewardType type) { m_type = type; }
    /// The template id.
    u32 getValue() const { return m_value; }
    void setValue(u32 value) { m_value = value; }
    u32 getCount() const { return m_count; }
    void setCount(u32 count) { m_count = count; }

    /// "Coinsx500"; empty when there is no such template.
    std::string getText() const;

private:
    RewardType m_type;
    u32 m_value;
    u32 m_count;
};

using RewardList = RefList<QOR_RewardData>;

/// What `text` makes of each reward, apart as a list reads: "Coinsx500, Star Stonex1". An empty text leaves that
/// reward out.
std::string listRewards(const RewardList& rewards, const std::function<std::string(const QOR_RewardData&)>& text);

/*
 * Makes reward entries, either from known values or from one of several message layouts, and turns
 * them into text. All of them end in the general create. The readers take fields in the order they
 * arrive, so each must also pass over the fields it has no use for, or the next read would start
 * at the wrong place.
 */
#include "Game/core/reward/QOR_RewardData.h"

#include "Game/core/Hooks.h"
#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/text/Texts.h"

#include <fmt/format.h>

namespace {

// Limits the whole text of getText, name and count together. It counts bytes, so a name in a
// multi-byte script reaches it with fewer characters.
constexpr std::size_t kTextBytes = 31;

// The kind byte as it arrives, from Coin at 1 up to Unnamed at 8. Reordering the names would
// change what a received byte means.
enum class ViewKind : u8 { Coin = 1, Gold, Berry, Exp, Hidden, Item, Partner, Unnamed };

RefPtr<QOR_RewardData> readIdAndShortCount(QOR_MsgBuffer& buffer, RewardType type)
{
    // The id is read in a statement of its own because C++ leaves the order of evaluating
    // arguments open; two reads in one call could swap id and count.
    const auto id = buffer.next<u16>();
    return QOR_RewardData::create(type, id, buffer.next<u16>());
}

} // namespace

RefPtr<QOR_RewardData> QOR_RewardData::create(RewardType type, u32 value, u32 count)
{
    return make<QOR_RewardData>(type, value, count);
}

RefPtr<QOR_RewardData> QOR_RewardData::createCoin(u32 count)
{
    return create(RewardType::Item, reward::Coin, count);
}

RefPtr<QOR_RewardData> QOR_RewardData::createBerry(u32 count)
{
    return create(RewardType::Item, reward::Berry, count);
}

RefPtr<QOR_RewardData> QOR_RewardData::createExp(u32 count)
{
    return create(RewardType::Item, reward::Exp, count);
}

RefPtr<QOR_RewardData> QOR_RewardData::createGold(u32 count)
{
    return create(RewardType::Item, reward::Gold, count);
}

RefPtr<QOR_RewardData> QOR_RewardData::readItemView(QOR_MsgBuffer& buffer)
{
    const auto id = buffer.next<u16>();
    // A 16-bit field lies between the id and the count.
    buffer.skip<u16>();
    return create(RewardType::Item, id, buffer.next<u16>());
}

RefPtr<QOR_RewardData> QOR_RewardData::readPartnerView(QOR_MsgBuffer& buffer)
{
    buffer.skip<u32>();
    // This layout carries no count, so an entry stands for one partner.
    return create(RewardType::Partner, buffer.next<u16>(), 1);
}

RefPtr<QOR_RewardData> QOR_RewardData::readIdNum(QOR_MsgBuffer& buffer, RewardType type)
{
    const auto id = buffer.next<u16>();
    return create(type, id, buffer.next<u32>());
}

RefPtr<QOR_RewardData> QOR_RewardData::readRewardView(QOR_MsgBuffer& buffer)
{
    switch (buffer.next<ViewKind>()) {
    case ViewKind::Coin: return createCoin(buffer.next<u32>());
    case ViewKind::Gold: return createGold(buffer.next<u32>());
    case ViewKind::Berry: return createBerry(buffer.next<u32>());
    case ViewKind::Exp: return createExp(buffer.next<u32>());
    // Gives no entry, but its 32 bits must still be consumed to reach the next view.
    case ViewKind::Hidden: buffer.skip<u32>(); return nullptr;
    case ViewKind::Item: return readIdAndShortCount(buffer, RewardType::Item);
    case ViewKind::Partner: return readIdAndShortCount(buffer, RewardType::Partner);
    case ViewKind::Unnamed: return create(RewardType::Item, 0, buffer.next<u32>());
    }
    // Reached for a byte outside the enum. Only the kind byte has been consumed then.
    return nullptr;
}

RefPtr<QOR_RewardData> QOR_RewardData::readShortView(QOR_MsgBuffer& buffer)
{
    const bool isItem = buffer.next<ViewKind>() == ViewKind::Item;
    return readIdAndShortCount(buffer, isItem ? RewardType::Item : RewardType::Partner);
}

std::string QOR_RewardData::getText() const
{
    const auto name = hooks::templateName(m_type, m_value);
    return name ? cutToBytes(fmt::format("{}x{}", *name, m_count), kTextBytes) : std::string();
}

std::string listRewards(const RewardList& rewards, const std::function<std::string(const QOR_RewardData&)>& text)
{
    std::string list;
    for (const RefPtr<QOR_RewardData>& reward : rewards) {
        // The list must hold no null entries, as each one is dereferenced.
        const std::string piece = text(*reward);
        // Checked before the separator is added, so a reward left out leaves no stray comma.
        if (piece.empty())
            continue;
        if (!list.empty())
            list += ", ";
        list += piece;
    }
    return list;
}

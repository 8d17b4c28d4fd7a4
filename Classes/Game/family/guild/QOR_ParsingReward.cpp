/*
 * Turns a counted list of kind and value pairs from a message buffer into reward data objects.
 * create() passes the buffer through init() to read(), and a false from read() becomes a null
 * pointer for the caller.
 */
#include "Game/family/guild/QOR_ParsingReward.h"

#include "Game/core/reward/RewardIds.h"
#include "Game/core/window/QOR_ResWindow.h"

namespace {

// These numbers are the kind bytes of the message, so changing one would misread the list.
enum class Kind : u8 { Coin = 1, Gold = 2, Berry = 3, Exp = 4, Token = 5, Item = 6, Partner = 7 };

constexpr u32 kTokenItem = 21104;

} // namespace

RefPtr<QOR_ParsingReward> QOR_ParsingReward::create(QOR_MsgBuffer& buffer)
{
    auto reward = make<QOR_ParsingReward>();
    return reward->init(buffer) ? reward : nullptr;
}

bool QOR_ParsingReward::init(QOR_MsgBuffer& buffer)
{
    return read(buffer);
}

bool QOR_ParsingReward::read(QOR_MsgBuffer& buffer)
{
    QOR_ResWindow::removeLoading();
    u16 count = 0;
    // An unreadable or zero count is still a success, so create() returns an object.
    if (!buffer.readU16(count) || count == 0)
        return true;
    m_rewards.clear();
    for (u16 i = 0; i < count; ++i) {
        u8 kind = 0;
        if (!buffer.readU8(kind))
            continue;
        const u32 value = buffer.next<u32>();
        const auto item = [&](u32 id, u32 amount) {
            m_rewards.push_back(QOR_RewardData::create(RewardType::Item, id, amount));
        };
        switch (Kind(kind)) {
        case Kind::Coin: item(reward::Coin, value); break;
        case Kind::Gold: item(reward::Gold, value); break;
        case Kind::Berry: item(reward::Berry, value); break;
        case Kind::Exp: item(reward::Exp, value); break;
        case Kind::Token: item(kTokenItem, value); break;
        // Id and amount share the value, id in the upper half: 0x00050003 gives id 5, amount 3.
        case Kind::Item: item(value >> 16, value & 0xFFFF); break;
        // A partner is a reward of the partner type, which the reward icons know.
        case Kind::Partner:
            m_rewards.push_back(QOR_RewardData::create(RewardType::Partner, value >> 16, value & 0xFFFF));
            break;
        default: return false;
        }
    }
    return true;
}

#pragma once

#include "Game/core/Types.h"
#include "Game/core/net/QOR_MsgBuffer.h"

namespace role {

namespace msg {
inline constexpr MessageId Info = 10101;
inline constexpr MessageId InfoReply = 10102;
inline constexpr MessageId BuyTimes = 10105;
inline constexpr MessageId BuyTimesReply = 10106;
inline constexpr MessageId Level = 10107;
inline constexpr MessageId Exp = 10108;
inline constexpr MessageId Coin = 10109;
inline constexpr MessageId Badge = 10110;
inline constexpr MessageId Gold = 10111;
inline constexpr MessageId GoldBonus = 10112;
inline constexpr MessageId VipLevel = 10113;
inline constexpr MessageId Energy = 10114;
inline constexpr MessageId DiscoveryTimes = 10115;
inline constexpr MessageId ArenaTimes = 10116;
inline constexpr MessageId Title = 10121;
inline constexpr MessageId Settings = 10124;
inline constexpr MessageId SettingsReply = 10125;
inline constexpr MessageId CoinPrice = 10128;
inline constexpr MessageId CoinPriceReply = 10129;
inline constexpr MessageId PayExtraReward = 10131;
inline constexpr MessageId PushSwitchReply = 10151;
inline constexpr MessageId Maxima = 10186;
inline constexpr MessageId StorePayment = 10191;
inline constexpr MessageId ReceiptPayment = 10193;
/// One id per payment channel, all with the same payload.
inline constexpr MessageId ChannelPayments[] = {10188, 10189, 10195, 10196, 10197, 10198, 10199};
inline constexpr MessageId BestArenaRank = 10811;
inline constexpr MessageId InviteInfo = 11801;
} // namespace msg

namespace text {
inline constexpr TextId TimesBought = 10082;
inline constexpr TextId EnergyBought = 10505;
} // namespace text

/// What `msg::BuyTimes` buys.
enum class Purchase : u8 { Energy = 1, DiscoveryTimes = 2, ArenaTimes = 3, Coin = 5 };
enum class BuyResult : u8 { Bought = 1, NoGold = 2, LimitReached = 3, NotNow = 4 };
/// The result of `msg::PushSwitch`.
enum class SwitchResult : u8 { Switched = 1 };

/// A purchase of energy, discoveries, arena fights or coins. What follows the kind comes only with a purchase that
/// was made.
struct BuyTimesReply {
    BuyResult result{};
    Purchase kind{};
    /// Whether the new value and the day's purchases came.
    bool complete = false;
    u16 value = 0;
    u16 buyTimes = 0;
    /// Coins only: those bought and the bonus on top.
    u32 coins = 0;
    u32 bonus = 0;

    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        if (!buffer.readFields(result, kind) || result != BuyResult::Bought)
            return;
        complete = buffer.readFields(value, buyTimes);
        buffer.readFields(coins, bonus);
    }
};

} // namespace role

#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

namespace shop {

/// The shops of the configuration that the client shows.
inline constexpr u16 kItemShop = 10000;
inline constexpr u16 kBadgeShop = 7777;
inline constexpr u16 kVipGiftShop = 10001;

/// A purchase limit that does not apply.
inline constexpr i32 kNoLimit = -1;
/// How many of a goods one quantity dialog may ask for.
inline constexpr int kMostAtOnce = 100;

/// What a goods costs, by `QOR_ShopGoodsTemplate::getCoinType`.
enum class Money : u8 { Gold = 1, Coin = 2, Badge = 3, Contribution = 4 };

/// The result byte of `msg::BuyReply`.
enum class BuyResult : u8 {
    Bought = 1,
    NoGold = 2,
    NoCoin = 3,
    NoBadge = 4,
    NotOnSale = 5,
    SoldOut = 6,
    VipTooLow = 7,
    RankTooLow = 8,
    NoContribution = 9,
};

/// The result byte of the treasure shop's replies.
enum class TreasureResult : u8 {
    Done = 0,
    AlreadyBought = 1,
    NoSuchSlot = 2,
    NoCoin = 3,
    NoGold = 4,
    NoBadge = 5,
};

/// The bag's count of refresh tokens is kept under this item type and template.
inline constexpr u8 kTokenItemType = 19;
inline constexpr u16 kRefreshToken = 30004;
/// A refresh without a token costs this much gold.
inline constexpr u32 kRefreshGold = 10;

namespace msg {
inline constexpr MessageId BoughtCounts = 10701;
inline constexpr MessageId BoughtCountsReply = 10702;
inline constexpr MessageId Buy = 10704;
inline constexpr MessageId BuyReply = 10705;
inline constexpr MessageId TreasureInfo = 10731;
inline constexpr MessageId TreasureInfoReply = 10732;
inline constexpr MessageId TreasureBuy = 10734;
inline constexpr MessageId TreasureBuyReply = 10735;
inline constexpr MessageId TreasureActivity = 10736;
inline constexpr MessageId TreasureOffer = 10737;
inline constexpr MessageId TreasureRefresh = 10738;
inline constexpr MessageId TreasureRefreshReply = 10739;
} // namespace msg

namespace text {
inline constexpr TextId Bought = 10393;
inline constexpr TextId NoGold = 10078;
inline constexpr TextId NoCoin = 10083;
inline constexpr TextId NoBadge = 10084;
inline constexpr TextId NotOnSale = 10085;
inline constexpr TextId SoldOut = 10700;
inline constexpr TextId VipTooLow = 10583;
inline constexpr TextId RankTooLow = 10087;
inline constexpr TextId NoContribution = 10701;
inline constexpr TextId NoGuildContribution = 12018;

inline constexpr TextId BadgeShopLevel = 10175;

// The goods cell.
inline constexpr TextId Left = 10581;
inline constexpr TextId NoneLeft = 10582;
inline constexpr TextId RankLimit = 10584;
inline constexpr TextId RankGoodsGone = 10585;
inline constexpr TextId NeedsVip = 10586;
inline constexpr TextId NoneLeftToday = 10587;
inline constexpr TextId NoneLeftAtAll = 10588;
inline constexpr TextId RankNotReached = 10589;

// The quantity dialog.
inline constexpr TextId CanStillBuy = 10548;
inline constexpr TextId NoMoreThanLeft = 10549;

// The treasure shop.
inline constexpr TextId TreasureTaken = 10807;
inline constexpr TextId NoSuchTreasure = 10808;
inline constexpr TextId RefreshedWithToken = 10872;
inline constexpr TextId RefreshedWithGold = 10873;
inline constexpr TextId CannotRefresh = 11002;
} // namespace text

/// The answer to a purchase of goods.
struct BuyReply {
    u16 shopId = 0;
    BuyResult result{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(shopId, result); }
};

/// The result that leads the treasure shop's answers; what follows is the controller's.
struct TreasureReply {
    TreasureResult result{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result); }
};

} // namespace shop

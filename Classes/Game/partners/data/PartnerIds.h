#pragma once

#include "Game/core/Types.h"
#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/reward/RewardViews.h"

namespace partner {

enum class EvolveResult : u8 {
    Evolved = 1,
    NoSuchPartner = 2,
    NoSuchMaterial = 3,
    CannotEvolve = 4,
    TooFewCoins = 6,
    TooFewMaterials = 8,
    LevelTooLow = 9,
    MaterialInTeam = 13,
    TooFewItems = 15
};

namespace msg {
inline constexpr MessageId List = 10401;
inline constexpr MessageId ListReply = 10402;
inline constexpr MessageId Changed = 10405;
inline constexpr MessageId Added = 10406;
inline constexpr MessageId Detail = 10416;
inline constexpr MessageId DetailReply = 10417;
inline constexpr MessageId Exp = 10421;
inline constexpr MessageId LevelUp = 10422;
inline constexpr MessageId LevelUpReply = 10423;
inline constexpr MessageId Evolve = 10424;
inline constexpr MessageId EvolveReply = 10425;
inline constexpr MessageId Gained = 10429;
inline constexpr MessageId Removed = 10430;
inline constexpr MessageId AddedList = 10474;
inline constexpr MessageId DownRank = 10475;
inline constexpr MessageId DownRankReply = 10476;
} // namespace msg

namespace text {
inline constexpr TextId DestinyEffect = 10051;
inline constexpr TextId AwakenedTitle = 10631;
inline constexpr TextId AscendedTitle = 10632;
inline constexpr TextId BaseTitle = 10633;
} // namespace text

/// Every tenth rank is an awakening, which gives the partner its next shape: another name, face and card.
inline constexpr int kRanksPerShape = 10;
inline constexpr int kShapeCount = 5;
inline constexpr int kMaxRank = 40;

/// A star upgrade adds this to the template id.
inline constexpr int kCardIdStep = 10000;

/// An evolution: the partner, the partners used up by it, and what they gave back. The rest comes only with an
/// evolution that was made, and not at all without the partner's uid.
struct EvolveReply {
    EvolveResult result{};
    u64 uid = 0;
    std::vector<u64> usedUp;
    RewardList returned;

    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        if (!buffer.readFields(result) || result != EvolveResult::Evolved || !buffer.readFields(uid))
            return;
        usedUp = buffer.readList<u64>();
        returned = readRewardViews(buffer);
    }
};

} // namespace partner

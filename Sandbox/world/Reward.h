#pragma once

#include "Sandbox/world/Player.h"
#include "Sandbox/world/Row.h"

namespace sandbox {

/// Something for the player to receive: `Reward{.coin = 500, .items = {{30101, 2}}}`. Send it in the form that the
/// reply calls for: `session.send(msg::ClaimReply, Result::Done, reward.asMail())`.
struct Reward {
    struct Entry {
        u16 templateId = 0;
        u32 count = 1;
    };

    u32 coin = 0;
    u32 experience = 0;
    u32 gold = 0;
    u32 badge = 0;
    std::vector<Entry> items;
    std::vector<Entry> partners;

    /// The item id of a currency adds to that currency.
    Reward& addItem(u16 templateId, u32 count);
    Reward& operator+=(const Reward& other);

    /// What `QOR_RewardInfo::readMsgBuffer` reads.
    Writer asFull() const;
    /// What `QOR_RewardInfo::readMsgBufferReward` reads. This form has no place for gold.
    Writer asBattle() const;
    /// One group of a `QOR_MailReward`, with the currencies as items.
    Writer asMail() const;
    /// One element for each `QOR_RewardData::readRewardView`; sent whole, it is a counted list.
    std::vector<Writer> asViews() const;
    /// Likewise for `QOR_RewardData::readShortView`, with the currencies as items and 16-bit counts.
    std::vector<Writer> asShortViews() const;
};

/// The views of several rewards, as one list.
std::vector<Writer> viewsOf(const std::vector<Reward>& rewards);

/// What table rows list, each an item or, by its "type", a partner.
Reward readReward(const std::vector<Row>& entries, const char* idColumn, const char* countColumn);

/// Hands it all over, with the pushes that this causes.
void grant(Player& player, const Reward& reward);

} // namespace sandbox

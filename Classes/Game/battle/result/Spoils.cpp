/*
 * Sorts rewards in one pass into sums for the banners and a list for the icons, from which zero
 * counts are left out.
 */
#include "Game/battle/result/Spoils.h"

Spoils::Spoils(const RewardList& rewards, Reputation reputationShown)
{
    for (const auto& reward : rewards) {
        const u32 item = reward->getType() == RewardType::Item ? reward->getValue() : 0;
        const u32 count = reward->getCount();
        if (item == reward::Coin)
            coin += count;
        else if (item == reward::Exp)
            experience = experience.value_or(0) + count;
        else if (item == reward::Berry && reputationShown == Reputation::AsBanner)
            reputation += count;
        else if (count > 0)
            icons.push_back(reward);
    }
}

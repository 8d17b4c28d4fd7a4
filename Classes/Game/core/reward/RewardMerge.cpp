/*
 * Adds up rewards of the same kind: an entry of 5 merged with 3 becomes 8.
 */
#include "Game/core/reward/RewardMerge.h"

#include <algorithm>

void mergeReward(RewardList& list, const RefPtr<QOR_RewardData>& reward)
{
    const auto same = std::ranges::find_if(list, [&](const RefPtr<QOR_RewardData>& entry) {
        return entry->getType() == reward->getType() && entry->getValue() == reward->getValue();
    });
    // An appended reward is shared with the caller, so later merges change the caller's object
    // too.
    if (same == list.end())
        list.push_back(reward);
    else
        (*same)->setCount((*same)->getCount() + reward->getCount());
}

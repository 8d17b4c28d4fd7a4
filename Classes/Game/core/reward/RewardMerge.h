#pragma once

#include "Game/core/reward/QOR_RewardData.h"

/// Adds `reward` to the entry of the same type and template, or else appends it.
void mergeReward(RewardList& list, const RefPtr<QOR_RewardData>& reward);

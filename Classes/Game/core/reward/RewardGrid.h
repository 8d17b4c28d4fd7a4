#pragma once

#include "Game/core/Ui.h"
#include "Game/core/reward/QOR_RewardData.h"

/// Replaces what the view scrolls by the rewards' icons, three to a row, with the first row in view. `columnStep` is
/// the way from one column to the next, in icon widths.
void showRewardGrid(ScrollView& view, const RewardList& rewards, float columnStep = 1);

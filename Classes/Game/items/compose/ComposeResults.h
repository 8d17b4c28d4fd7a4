#pragma once

#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/items/compose/QOR_RewardEquip.h"
#include "Game/items/compose/QOR_RewardPet.h"

namespace compose {

// The popups of what composing has made. A result of an unknown template is left out; null when none is left.
RefPtr<QOR_LayerIconRewardMore> createResultPopup(const RefList<QOR_RewardEquip>& results);
RefPtr<QOR_LayerIconRewardMore> createResultPopup(const RefList<QOR_RewardPet>& results);

} // namespace compose

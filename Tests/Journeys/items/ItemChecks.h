#pragma once

#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Sandbox/world/Items.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

/// Expects the client's items to be the sandbox's, value for value.
inline void expectItemsInStep(Pilot& player)
{
    // The client has no count for a piece that was worn at the login.
    using Fields = std::tuple<u64, u16, int, int, int, u64>;
    const auto& store = instance<QOR_ItemDataCenter>();
    std::vector<Fields> seen;
    for (const ItemList& group :
         {store.getEquips(), store.getDebris(), store.getTreasures(), store.queryItemsByType(ItemType::Hidden)}) {
        for (const auto& item : group)
            seen.emplace_back(item->getUid(), item->getTypeID(), item->getLevel(), item->getRank(),
                              item->getItemTemplate()->getIsEquip() ? 1 : item->getCount(), item->getTargetPartnerID());
    }
    std::vector<Fields> owned;
    for (const auto& item :
         player.sandbox().inspect([](sandbox::Player& p) { return p.state<sandbox::Items>().all(); }))
        owned.emplace_back(item.uid, item.templateId, item.level, item.rank, item.count, item.wearer);
    std::ranges::sort(seen);
    EXPECT_EQ(seen, owned);
}

/*
 * Tells whether boxes or combinable debris are waiting, and sorts the lists behind the bag's
 * pages. Each sort builds a key per item and orders it ascending, a later part of the key counting
 * only when the earlier ones tie. False sorts before true, which is what puts worn or combinable
 * pieces at the end.
 */
#include "Game/items/bag/BagRules.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/items/data/ItemTraits.h"
#include "Game/items/data/QOR_ItemDataCenter.h"

#include <algorithm>
#include <tuple>

namespace bag {
namespace {

constexpr std::array kTreasureOrder{ItemType::Food, ItemType::Material, ItemType::Usable, ItemType::Box};

auto worth(const QOR_ItemData& item)
{
    return std::tuple(item::starOf(item), item.getLevel(), item.getRank(), item.getTypeID());
}

template <class Key>
ItemList sortedBy(ItemList items, Key key)
{
    // Stable, so items with equal keys keep the order in which they came.
    std::ranges::stable_sort(items, {}, [&](const RefPtr<QOR_ItemData>& item) { return key(*item); });
    return items;
}

} // namespace

bool hasBox()
{
    return !instance<QOR_ItemDataCenter>().queryItemsByType(ItemType::Box).empty();
}

bool hasDebrisToCombine()
{
    return std::ranges::any_of(instance<QOR_ItemDataCenter>().getDebris(), [](const auto& debris) {
        // Debris with a needed count of zero does not count, whatever getCanCombine says.
        return debris->getItemTemplate()->getComposeNeedCount() != 0 && debris->getCanCombine();
    });
}

ItemList sortedEquipment(ItemList items)
{
    return sortedBy(std::move(items),
                    [](const QOR_ItemData& piece) { return std::pair(piece.getTargetPartnerID() != 0, worth(piece)); });
}

ItemList sortedDebris(ItemList items)
{
    return sortedBy(std::move(items),
                    [](const QOR_ItemData& debris) { return std::pair(debris.getCanCombine(), worth(debris)); });
}

ItemList sortedTreasures(ItemList items)
{
    return sortedBy(std::move(items), [](const QOR_ItemData& item) {
        // The position in kTreasureOrder is the rank: food gives 0 and a box 3. A type missing
        // from the array gives 4 and lands after the boxes.
        const auto kind = std::ranges::find(kTreasureOrder, item.getItemTemplate()->getType());
        return std::tuple(kind - kTreasureOrder.begin(), item::starOf(item), item.getUid());
    });
}

} // namespace bag

/*
 * Builds the icon of a worn piece: the template is looked up first, then the icon is made, and the
 * suit test against the slot decides on the shimmer.
 */
#include "Game/partners/formation/WornIcon.h"

#include "Game/core/icons/QOR_IconNodeBase.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/items/data/QOR_ItemData.h"
#include "Game/partners/formation/QOR_TeamPartner.h"

namespace {

constexpr std::size_t kPartsForSuit = 2;

bool isSuitActive(const QOR_TeamPartner& slot, const QOR_ItemTemplate& kind)
{
    std::vector<u16> parts;
    // The id is tested first, so pieces with suit id 0 are not counted as parts of one common
    // suit.
    return kind.getSuitID() != 0 && slot.getSameSuitPartCount(kind.getSuitID(), parts) && parts.size() >= kPartsForSuit;
}

} // namespace

RefPtr<QOR_NodeIconUnit> createWornIcon(const QOR_TeamPartner& slot, const QOR_ItemData& piece)
{
    const QOR_ItemTemplate* kind = piece.getItemTemplate();
    const auto unit = kind ? QOR_NodeIconUnit::createByTid(piece.getTypeID(), RewardType::Item) : nullptr;
    if (!unit || !unit->getNodeIcon())
        return nullptr;
    unit->getNodeIcon()->setTouchEnableEx(false);
    if (isSuitActive(slot, *kind))
        unit->activateSuitEffective();
    return unit;
}

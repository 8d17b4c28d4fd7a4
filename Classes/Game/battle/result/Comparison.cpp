/*
 * Builds the lineup comparison for a battle record and gives null when there is no record or the
 * window can't be made.
 */
#include "Game/battle/result/Comparison.h"

#include "Game/battle/record/QOR_BattleData.h"

RefPtr<QOR_TeamLayerCompare> createComparison(const QOR_BattleData* record)
{
    const auto comparison = record ? QOR_TeamLayerCompare::create() : nullptr;
    if (!comparison)
        return nullptr;
    comparison->setDetail(*record->getAtker(), *record->getDefer());
    comparison->setDefPartners(record->getDefPartners());
    comparison->setAtkPartners(record->getAtkPartners());
    comparison->setRecordDetail(record->getSuccessed());
    // Comes last, once both sides, their partners and the outcome are set.
    comparison->reload();
    return comparison;
}

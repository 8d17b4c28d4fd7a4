/*
 * Pairs a battle record with its display settings, which the replay reads before the fighters
 * enter.
 */
#include "Game/battle/replay/QOR_BattleInfo.h"

QOR_BattleInfo::QOR_BattleInfo(RefPtr<QOR_BattleData> record, BattleType type, std::string topText,
                               std::string bottomText)
    : m_record(std::move(record)), m_type(type), m_topText(std::move(topText)), m_bottomText(std::move(bottomText))
{}

RefPtr<QOR_BattleInfo> QOR_BattleInfo::betweenOwners(const RefPtr<QOR_BattleData>& record, BattleType type)
{
    // The defender's name goes on top, the attacker's at the bottom; `record` must not be null.
    return make<QOR_BattleInfo>(record, type, record->getDefer()->getName(), record->getAtker()->getName());
}

void QOR_BattleInfo::setBossList(std::string_view list)
{
    m_bossList = list.size() <= battle::kSideSize ? list : "";
}

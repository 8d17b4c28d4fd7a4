#pragma once

#include "Game/core/config/QOR_NativeData.h"
#include "Game/partners/formation/FormationIds.h"
#include "Game/partners/formation/QOR_BattleBuff.h"
#include "Game/partners/formation/QOR_EnhanceChain.h"

#include <array>

/// The formation's tables: when each position opens, the enhance chain and the fight-power bonuses.
class QOR_FormationConfigure : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override;
    void readPositionLimits(const QOR_XmlNode& file);

    /// How many positions are open at a role level.
    int getLimitPartnerByLevel(int level) const;
    /// The role level that opens the first closed position; 0 when all are open.
    int getNextUnlockLevel(int level) const;
    /// The role level that opens a position (from 1).
    int getPositionLimit(int pos) const;

    /// Step k of the chain is entry k - 1.
    const RefList<QOR_EnhanceChain>& getEnhanceChain() const { return m_enhanceChain; }
    const RefList<QOR_BattleBuff>& getBattleBuffs() const { return m_battleBuffs; }

private:
    RefList<QOR_BattleBuff> m_battleBuffs;
    RefList<QOR_EnhanceChain> m_enhanceChain;
    std::array<u16, formation::kPositionCount> m_positionLimits{};
};

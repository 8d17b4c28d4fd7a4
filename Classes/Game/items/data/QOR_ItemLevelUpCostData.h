#pragma once

#include "Game/core/Types.h"
#include "Game/core/config/QOR_NativeData.h"

#include <map>

/// The coin prices of strengthening equipment, for display: the server does the charging.
class QOR_ItemLevelUpCostData : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override;

    /// The price of one step from that level; 0 without such a row.
    u64 getCostByLv(u16 level) const;

private:
    std::map<u16, u64> m_expByLevel;
};

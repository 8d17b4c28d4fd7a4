#pragma once

#include "Game/core/Types.h"
#include "Game/core/config/QOR_NativeData.h"

class QOR_ItemRankCostCoinData;

/// The coin prices of enhancing equipment, for display: the server does the charging.
class QOR_ItemRankCostCoin : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override;

    /// 0 without such a row.
    i64 getCostCoin(u8 star, u16 rank) const;

private:
    RefList<QOR_ItemRankCostCoinData> m_rows;
};

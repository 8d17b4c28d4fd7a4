#pragma once

#include "Game/core/Types.h"
#include "Game/core/config/QOR_NativeData.h"

class QOR_BuyTimesData;

/// The gold prices of the daily purchases. Each lookup takes the number of such purchases already made today, and
/// gives 0 for a number without a row.
class QOR_BuyTimesManager : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override;

    u16 getEnergyNeedGlod(int bought) const { return getBuyTimes(m_energy, bought); }
    u16 getFishingNeedGlod(int bought) const { return getBuyTimes(m_discovery, bought); }
    u16 getPvpNeedGlod(int bought) const { return getBuyTimes(m_arena, bought); }
    u16 getChangeCoinNeedGlod(int bought) const { return getBuyTimes(m_coin, bought); }

private:
    using Prices = RefList<QOR_BuyTimesData>;

    static u16 getBuyTimes(const Prices& prices, int bought);

    Prices m_energy;
    Prices m_discovery;
    Prices m_arena;
    Prices m_coin;
};

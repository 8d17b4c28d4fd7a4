#pragma once

#include "Game/core/config/QOR_NativeData.h"
#include "Game/partners/starup/QOR_UpgradeData.h"

/// The table of star upgrades. It is kept for the whole run.
class QOR_UpgradeDataConfig : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override {}

    /// The item that every upgrade takes.
    u16 getCommonStepStoneId() const { return m_stepStoneId; }
    /// Null for a card that cannot be upgraded.
    QOR_UpgradeData* getUpgradeDataByCardId(u32 cardId) const;

private:
    void readUpgradeList(const QOR_XmlNode& file);

    u16 m_stepStoneId = 0;
    QOR_UpgradeDataList m_upgrades;
};

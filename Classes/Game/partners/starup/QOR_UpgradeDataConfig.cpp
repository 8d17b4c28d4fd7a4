/*
 * Loads the star-upgrade table from XML: the common stone's id, then the upgrade rows, which are
 * looked up by the template they upgrade.
 */
#include "Game/partners/starup/QOR_UpgradeDataConfig.h"

#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"

bool QOR_UpgradeDataConfig::load()
{
    readUpgradeList(QOR_XmlFile::create("config/data_ger_up_star.xml"));
    return true;
}

void QOR_UpgradeDataConfig::readUpgradeList(const QOR_XmlNode& file)
{
    // With several step_stone nodes, the last id read wins.
    for (const QOR_XmlNode& stone : file.select("step_stone"))
        stone.read("id", m_stepStoneId);
    if (const auto upgrades = file.selectFirst("up_stars"))
        m_upgrades = upgrades->readNodesByName<QOR_UpgradeData>("up_star");
}

QOR_UpgradeData* QOR_UpgradeDataConfig::getUpgradeDataByCardId(u32 cardId) const
{
    return findBy(m_upgrades, &QOR_UpgradeData::getStepIcon, cardId);
}

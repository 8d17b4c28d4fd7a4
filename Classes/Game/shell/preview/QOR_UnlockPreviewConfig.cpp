#include "Game/shell/preview/QOR_UnlockPreviewConfig.h"

#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"

#include <algorithm>

bool QOR_UnlockPreviewConfig::load()
{
    const QOR_XmlFile file = QOR_XmlFile::create("config/growth_road.xml");
    if (file.getChilden().empty())
        return false;
    m_milestones = file.readNodesByName<QOR_UnlockPreviewData>("Roads|Road");
    std::ranges::reverse(m_milestones);
    return true;
}

QOR_UnlockPreviewData* QOR_UnlockPreviewConfig::getUnlockDataById(u8 id) const
{
    return findBy(m_milestones, &QOR_UnlockPreviewData::getId, id);
}

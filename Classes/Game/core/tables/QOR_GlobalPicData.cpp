#include "Game/core/tables/QOR_GlobalPicData.h"

#include "Game/core/config/QOR_XmlFile.h"

bool QOR_GlobalPicData::load()
{
    destroy();
    for (const QOR_XmlNode& row :
         QOR_XmlFile::create("config/description/pic.xml").select("pic|backgrounds|background"))
        m_paths.try_emplace(row.get<u8>("bgtype"), row.get<std::string>("path"));
    return !m_paths.empty();
}

void QOR_GlobalPicData::destroy()
{
    m_paths.clear();
}

std::string QOR_GlobalPicData::getBGPathByType(u8 type) const
{
    const auto found = m_paths.find(type);
    return found != m_paths.end() ? found->second : std::string();
}

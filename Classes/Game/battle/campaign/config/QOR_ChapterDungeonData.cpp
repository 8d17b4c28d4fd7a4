#include "Game/battle/campaign/config/QOR_ChapterDungeonData.h"

#include "Engine/services/Files.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"

#include <fmt/format.h>

bool QOR_ChapterDungeonData::load()
{
    const std::string path = fmt::format("config/chapter/chapter_{}.xml", m_chapterId);
    // Asking for a chapter past the last one is how the end of a page is found, and so is no error.
    if (!engine::files::find(QOR_XmlFile::parseFileName(path)))
        return false;
    const QOR_XmlFile file = QOR_XmlFile::create(path);
    m_stages = file.readNodesByName<QOR_DungeonTemplate>("Dungeons|Dungeon");
    return !file.getChilden().empty();
}

QOR_DungeonTemplate* QOR_ChapterDungeonData::getDungeonDataByID(u32 stageId) const
{
    return findBy(m_stages, &QOR_DungeonTemplate::getID, stageId);
}

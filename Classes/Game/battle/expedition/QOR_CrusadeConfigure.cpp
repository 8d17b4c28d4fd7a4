/*
 * Loads the map from the table and rebuilds the day's stages from each message, so that findStage
 * can look them up by battle number.
 */
#include "Game/battle/expedition/QOR_CrusadeConfigure.h"

#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/net/QOR_MsgBuffer.h"

#include <fmt/format.h>

bool QOR_CrusadeConfigure::load()
{
    m_pageList = readPageList("config/crusade.xml", "normal");
    return true;
}

RefPtr<QOR_CrusadePageList> QOR_CrusadeConfigure::readPageList(std::string_view path, std::string_view name)
{
    const auto lists = readRows<QOR_CrusadePageList>(path, fmt::format("explore|{}", name));
    return lists.empty() ? nullptr : lists.front();
}

void QOR_CrusadeConfigure::convertMsgToNative(QOR_MsgBuffer& buffer)
{
    m_stages.clear();
    buffer.forEach([&] { m_stages.emplace_back(make<QOR_CrusadeServerChapterData>())->readConvertMsgBuff(buffer); });
}

QOR_CrusadeServerChapterData* QOR_CrusadeConfigure::findStage(int battleNumber) const
{
    // Battle numbers start at 1 and the list at 0, so battle 1 is entry 0. With 46 stages, both 0
    // and 47 give null.
    if (battleNumber < 1 || battleNumber > std::ssize(m_stages))
        return nullptr;
    return m_stages[std::size_t(battleNumber - 1)];
}

#include "Game/core/tables/QOR_LocalConfig.h"

#include "Game/core/config/QOR_XmlFile.h"

#include <algorithm>

bool QOR_EmailContent::readXmlNode(const QOR_XmlNode& node)
{
    node.read("tid", m_tid);
    node.read("des", m_desc);
    return true;
}

bool QOR_RoleLevelExp::readXmlNode(const QOR_XmlNode& node)
{
    node.read("value", m_level);
    node.read("exp", m_exp);
    return true;
}

bool QOR_OnUiFun::readXmlNode(const QOR_XmlNode& node)
{
    node.read("func", m_function);
    node.read("on", m_on);
    return true;
}

template <class Row>
void QOR_LocalConfig::read(LocalList list, std::string_view file, std::string_view path)
{
    const RefList<Row> rows = readRows<Row>(file, path);
    m_lists[std::size_t(list)].assign(rows.begin(), rows.end());
}

bool QOR_LocalConfig::load()
{
    read<QOR_EmailContent>(LocalList::MailDescriptions, "config/description/email_description.xml", "email|content");
    read<QOR_EmailContent>(LocalList::SystemMails, "config/email_system.xml", "email|content");
    read<QOR_RoleLevelExp>(LocalList::RoleLevels, "config/role_level_up.xml", "role|level");
    read<QOR_OnUiFun>(LocalList::FunctionSwitches, "config/setConfig.xml", "configfuncs|configfunc");
    return true;
}

void QOR_LocalConfig::destroy()
{
    m_lists = {};
}

const QOR_QueryableData* QOR_LocalConfig::find(u32 key, LocalList list) const
{
    if (std::size_t(list) >= m_lists.size())
        return nullptr;
    const auto& rows = m_lists[std::size_t(list)];
    const auto found = std::ranges::find(rows, key, &QOR_QueryableData::getKey);
    return found != rows.end() ? found->get() : nullptr;
}

#include "Game/core/text/QOR_MessageTemplateData.h"

#include "Game/core/config/QOR_XmlFile.h"

QOR_MessageTemplateData::QOR_MessageTemplateData()
{
    load();
}

bool QOR_MessageTemplateData::load()
{
    destroy();
    for (const auto& row : readRows<QOR_MessageTemplate>("config/localization.xml", "messages|message"))
        m_templates.try_emplace(row->getMessageID(), row);
    return !m_templates.empty();
}

void QOR_MessageTemplateData::destroy()
{
    m_templates.clear();
}

const QOR_MessageTemplate* QOR_MessageTemplateData::getMessageTemplate(TextId id) const
{
    const auto found = m_templates.find(id);
    return found != m_templates.end() ? found->second.get() : nullptr;
}

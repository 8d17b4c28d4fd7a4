/*
 * Keeps the templates by id and the total experience at which each level ends, and converts
 * between levels and experience. Cards are read first and then levels, and the result of load
 * depends on the level rows alone. A level is the index into the list of ends, so getExpByLevel
 * reads an entry directly while calLevelByExp searches from level 0.
 */
#include "Game/partners/data/QOR_PartnerTemplateData.h"

#include "Game/core/config/QOR_XmlFile.h"

#include <algorithm>

bool QOR_PartnerTemplateData::load()
{
    loadCardData(QOR_XmlFile::create("config/card.cb"));
    return loadExpData(QOR_XmlFile::create("config/card_exp.xml"));
}

void QOR_PartnerTemplateData::destroy()
{
    m_templates.clear();
    m_levelEnds.clear();
}

void QOR_PartnerTemplateData::loadCardData(const QOR_XmlNode& file)
{
    m_templates.clear();
    for (const QOR_XmlNode& root : file.getChilden()) {
        for (const auto& row : root.readNodesByName<QOR_PartnerTemplate>("general"))
            m_templates.try_emplace(row->getTypeID(), row);
    }
}

bool QOR_PartnerTemplateData::loadExpData(const QOR_XmlNode& file)
{
    const std::vector<QOR_XmlNode> rows = file.select("role|level");
    if (rows.empty())
        return false;
    // Sized by the number of rows, so levels run from 0 and a row whose level is not below that
    // count is skipped. A level without a row keeps the end 0, which calLevelByExp passes over.
    m_levelEnds.assign(rows.size(), 0);
    for (const QOR_XmlNode& row : rows) {
        if (const auto level = row.get<u16>("value"); level < m_levelEnds.size())
            row.read("exp", m_levelEnds[level]);
    }
    return true;
}

QOR_PartnerTemplate* QOR_PartnerTemplateData::getPartnerTemplate(u32 typeId) const
{
    const auto found = m_templates.find(typeId);
    return found == m_templates.end() ? nullptr : found->second.get();
}

std::string QOR_PartnerTemplateData::getPartnerMustKillName(u32 typeId) const
{
    const QOR_PartnerTemplate* partnerTemplate = getPartnerTemplate(typeId);
    return partnerTemplate ? partnerTemplate->getMustKillName() : std::string();
}

u64 QOR_PartnerTemplateData::getExpByLevel(int level) const
{
    if (level < 0 || m_levelEnds.empty())
        return 0;
    return m_levelEnds[std::min(std::size_t(level), m_levelEnds.size() - 1)];
}

u16 QOR_PartnerTemplateData::calLevelByExp(u64 exp) const
{
    // Finds the first level whose end lies above the experience. With ends 100 and 300, 99 gives
    // level 0, 100 gives 1, and 300 or more gives 2, the maximum level.
    return u16(std::ranges::find_if(m_levelEnds, [&](u64 end) { return exp < end; }) - m_levelEnds.begin());
}

QOR_PartnerTemplate* findPartnerTemplate(u32 typeId)
{
    return instance<QOR_PartnerTemplateData>().getPartnerTemplate(typeId);
}

#pragma once

#include "Game/core/config/QOR_NativeData.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"

#include <map>

/// The partner templates and the experience that each partner level takes.
class QOR_PartnerTemplateData : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override;
    /// Of two templates with one id the first stays.
    void loadCardData(const QOR_XmlNode& file);
    /// False, with nothing changed, for a file without rows.
    bool loadExpData(const QOR_XmlNode& file);

    /// Null when there is none.
    QOR_PartnerTemplate* getPartnerTemplate(u32 typeId) const;
    std::string getPartnerMustKillName(u32 typeId) const;

    /// The total experience at which `level` ends. The highest level has no end and answers as the one before.
    u64 getExpByLevel(int level) const;
    u16 calLevelByExp(u64 exp) const;
    u16 getMaxLevel() const { return u16(m_levelEnds.size()); }

private:
    std::map<u32, RefPtr<QOR_PartnerTemplate>> m_templates;
    std::vector<u64> m_levelEnds;
};

/// Short for the table's `getPartnerTemplate`.
QOR_PartnerTemplate* findPartnerTemplate(u32 typeId);

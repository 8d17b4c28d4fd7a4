#pragma once

#include "Game/core/config/QOR_NativeData.h"
#include "Game/partners/data/QOR_PartnerSkill.h"

#include <map>

/// The table of partner skills.
class QOR_PartnerSkillData : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override { m_skills.clear(); }

    /// Null when there is none.
    QOR_PartnerSkill* getSkillByID(u16 id) const;

private:
    std::map<u16, RefPtr<QOR_PartnerSkill>> m_skills;
};

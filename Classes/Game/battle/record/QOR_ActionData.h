#pragma once

#include "Game/battle/record/QOR_SkillAction.h"
#include "Game/core/config/QOR_NativeData.h"

#include <array>
#include <map>

/// The table of battle actions, and the pauses that the replay makes between two types of action.
class QOR_ActionData : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override { m_actions.clear(); }
    /// Both are false, and change nothing, when the file cannot be read.
    bool loadAction(std::string_view path);
    bool loadActionTime(std::string_view path);

    /// Null when there is none.
    const QOR_SkillAction* getActionByID(u8 id) const;
    float getActionDelayTimeByType(u8 type, u8 followingType) const;

private:
    static constexpr u8 kTypeCount = 20;

    std::map<u8, RefPtr<QOR_SkillAction>> m_actions;
    std::array<std::array<float, kTypeCount>, kTypeCount> m_pauses{};
};

#pragma once

#include "Game/battle/record/QOR_ActionEffect.h"

/// How an action id is shown: the card's animation, its effects, and how long the replay waits for it.
class QOR_SkillAction : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("actionID", m_id);
        node.read("actionName", m_name);
        node.read("actionTime", m_time);
        node.read("actionType", m_type);
        m_effects = node.readNodesByName<QOR_ActionEffect>("effect");
        return true;
    }

    u8 getActionID() const { return m_id; }
    /// A timeline of the card's layout, or empty.
    const std::string& getActionName() const { return m_name; }
    float getActionTime() const { return m_time; }
    u8 getActionType() const { return m_type; }
    bool isAttackAction() const { return m_type == kPlainAttack || m_type == kSkillAttack; }
    const RefList<QOR_ActionEffect>& getEffects() const { return m_effects; }

private:
    static constexpr u8 kPlainAttack = 1;
    static constexpr u8 kSkillAttack = 2;

    u8 m_id = 0;
    std::string m_name;
    float m_time = 0;
    u8 m_type = 0;
    RefList<QOR_ActionEffect> m_effects;
};

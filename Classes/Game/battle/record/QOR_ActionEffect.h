/*
 * Holds the settings of one effect of an action, read from an XML node and afterwards only
 * queried.
 */
#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// A picture effect and a sound that go with an action.
class QOR_ActionEffect : public QOR_ClientData {
public:
    /// Any other value shows nothing.
    enum class Type : u8 { OnCard = 0, ToTargets = 1 };

    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("effectName", m_name);
        node.read("effectTime", m_time);
        node.read("effectStartTime", m_startTime);
        node.read("sound", m_sound);
        node.read("actionturnmove", m_isMove);
        node.read("effectType", m_type);
        return true;
    }

    /// A layout under "res/".
    const std::string& getEffectName() const { return m_name; }
    // Counts from the moment the effect appears: with a start time of 0.2 and a time of 0.5 it is
    // removed after 0.7 seconds. For an effect that travels to targets it is the length of the
    // flight.
    float getEffectTime() const { return m_time; }
    float getEffectStartTime() const { return m_startTime; }
    const std::string& getSound() const { return m_sound; }
    bool getisMove() const { return m_isMove; }
    Type getEffectType() const { return m_type; }

private:
    std::string m_name;
    float m_time = 0;
    float m_startTime = 0;
    std::string m_sound;
    bool m_isMove = false;
    Type m_type = Type::OnCard;
};

/*
 * Holds one row of the enhance chain table, read once through readXmlNode and then used through
 * getters that change nothing.
 */
#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// One step of the enhance chain: the bonuses for having every worn item at a level.
class QOR_EnhanceChain : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    const std::string& getName() const { return m_name; }
    i32 getMasterLv() const { return m_masterLevel; }
    i32 getEnhancelvNeed() const { return m_enhanceLevelNeed; }
    // QOR_FormationEnhance points to the six bonus getters from a table, so they must keep the
    // same return type and stay const.
    i32 getAttack() const { return m_attack; }
    i32 getHP() const { return m_hp; }
    i32 getCritic() const { return m_critic; }
    i32 getDoom() const { return m_doom; }
    i32 getCriticRed() const { return m_criticRed; }
    i32 getMiss() const { return m_miss; }

private:
    std::string m_name;
    i32 m_masterLevel = 0;
    i32 m_enhanceLevelNeed = 0;
    i32 m_attack = 0;
    i32 m_hp = 0;
    i32 m_critic = 0;
    i32 m_doom = 0;
    i32 m_criticRed = 0;
    i32 m_miss = 0;
};

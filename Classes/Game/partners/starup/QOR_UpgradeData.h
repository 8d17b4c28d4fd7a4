#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// What the star upgrade of one card takes.
class QOR_UpgradeData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("stepIcon", m_stepIcon);
        node.read("gerCostId", m_gerCostId);
        node.read("gerCost", m_gerCost);
        node.read("coinCost", m_coinCost);
        node.read("needLevel", m_needLevel);
        node.read("stepStoneNum", m_stepStoneNum);
        return true;
    }

    /// The template that this row upgrades.
    u32 getStepIcon() const { return m_stepIcon; }
    /// The template of the material cards, and their number.
    u32 getGerCostId() const { return m_gerCostId; }
    u32 getGerCost() const { return m_gerCost; }
    u32 getCoinCost() const { return m_coinCost; }
    u32 getNeedLevel() const { return m_needLevel; }
    u32 getStepStoneNum() const { return m_stepStoneNum; }

private:
    u32 m_stepIcon = 0;
    u32 m_gerCostId = 0;
    u32 m_gerCost = 0;
    u32 m_coinCost = 0;
    u32 m_needLevel = 0;
    u32 m_stepStoneNum = 0;
};

using QOR_UpgradeDataList = RefList<QOR_UpgradeData>;

#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// The bonus of a member's blessing, by the member's rank in power.
class QOR_FamilyBlessData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("rank", m_rank);
        node.read("addatr", m_addAtr);
        node.read("addhp", m_addHp);
        return true;
    }

    /// In percent.
    int getAddAtr() const { return m_addAtr; }
    int getAddHp() const { return m_addHp; }
    int getRank() const { return m_rank; }

private:
    int m_rank = 0;
    int m_addAtr = 0;
    int m_addHp = 0;
};

#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// The experience that one piece of a food gives a partner.
class QOR_ExpCardData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("id", m_tid);
        node.read("exp_add", m_exp);
        return true;
    }

    u16 getTid() const { return m_tid; }
    u32 getExp() const { return m_exp; }

private:
    u16 m_tid = 0;
    u32 m_exp = 0;
};

/*
 * Decodes a shop purchase from a server message: first the name, then the id of the goods.
 */
#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// A purchase in the family shop.
class QOR_FamilyBuyLog : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_name, m_sellId); }

    const std::string& getName() const { return m_name; }
    u16 getSellID() const { return m_sellId; }

private:
    std::string m_name;
    u16 m_sellId = 0;
};

/*
 * Pairs a table row with its collected state: the row gives the starting status, and `setStatus`
 * later replaces it in memory.
 */
#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// An entry of the hand book.
class QOR_BookData : public QOR_ClientData {
public:
    /// Any other value counts as `Missing`.
    enum class Status : u8 { Missing = 0, Hidden = 1, Collected = 2 };

    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("id", m_tid);
        // Read straight into the enum, so a 2 in the table makes the entry collected from the
        // start.
        node.read("Activata", m_status);
        node.read("isnew", m_isNew);
        return true;
    }

    u16 getTid() const { return m_tid; }
    Status getStatus() const { return m_status; }
    void setStatus(Status status) { m_status = status; }
    bool isCollected() const { return m_status == Status::Collected; }
    bool getIsNew() const { return m_isNew; }

private:
    u16 m_tid = 0;
    Status m_status = Status::Missing;
    bool m_isNew = false;
};

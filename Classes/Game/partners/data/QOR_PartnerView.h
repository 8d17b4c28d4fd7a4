#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// The short form of a partner inside other messages.
class QOR_PartnerView : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_rank, m_level, m_typeId); }

    u16 getRank() const { return m_rank; }
    void setRank(u16 rank) { m_rank = rank; }
    u16 getLevel() const { return m_level; }
    void setLevel(u16 level) { m_level = level; }
    u32 getTypeID() const { return m_typeId; }
    void setTypeID(u32 typeId) { m_typeId = typeId; }

    /// Writes the name with its rank suffix and returns the star. An unknown template gives 0 and writes nothing.
    u8 getNameString(std::string& name) const;
    /// The same as rich text in the colour of the star.
    u8 getNameRichString(std::string& name) const;

private:
    u16 m_rank = 0;
    u16 m_level = 0;
    u32 m_typeId = 0;
};

#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// An item as another message mentions it, such as a broadcast.
class QOR_ItemView : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    u16 getTypeID() const { return m_templateId; }
    u8 getLevel() const { return m_level; }
    u8 getRank() const { return m_rank; }
    u16 getCount() const { return m_count; }

    /// Writes "Oak Club+3 x2" and gives the item's star. An unknown template gives 0 and leaves `text` alone.
    u8 getNameString(std::string& text) const;
    /// The same as rich text in the colour of the star.
    u8 getNameRichString(std::string& text) const;

private:
    u16 m_templateId = 0;
    u8 m_level = 0;
    u8 m_rank = 0;
    u16 m_count = 0;
};

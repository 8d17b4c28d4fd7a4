#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// One line of the family log. Its content is rich-text markup, in which "{rrggbb|text}" has that colour.
class QOR_FamilyLogData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_time, m_content); }

    u32 getTime() const { return m_time; }
    void setTime(u32 time) { m_time = time; }
    const std::string& getContent() const { return m_content; }
    void setContent(std::string content) { m_content = std::move(content); }

private:
    u32 m_time = 0;
    std::string m_content;
};

/*
 * Holds a single name read from the server, overwritten by each message; the egg window treats an
 * empty name as no winner to show.
 */
#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// Who won the last great prize.
class QOR_ActivityLuckyEggData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_luckyName); }
    void init() { m_luckyName.clear(); }

    const std::string& getLuckyName() const { return m_luckyName; }
    void setLuckyName(std::string name) { m_luckyName = std::move(name); }

private:
    std::string m_luckyName;
};

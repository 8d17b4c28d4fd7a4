#pragma once

#include "Game/commerce/egg/EggIds.h"
#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

#include <array>

/// The player's eggs: the gold won so far, the hammers and buy times, and what each egg held once smashed.
class QOR_ActivityEggData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        buffer.readFields(m_getGold, m_hammers, m_buyTimes);
        buffer.skip<u16>();
        buffer.readFields(m_eggs[0], m_eggs[1], m_eggs[2]);
    }
    void init()
    {
        m_getGold = 0;
        m_hammers = 0;
        m_buyTimes = 0;
        m_eggs = {};
    }

    u8 getOneEgg() const { return m_eggs[0]; }
    void setOneEgg(u8 state) { m_eggs[0] = state; }
    u8 getTwoEgg() const { return m_eggs[1]; }
    void setTwoEgg(u8 state) { m_eggs[1] = state; }
    u8 getThreeEgg() const { return m_eggs[2]; }
    void setThreeEgg(u8 state) { m_eggs[2] = state; }
    /// Of the egg 0 to 2: `egg::kWhole`, or the prize that it held.
    u8 getEgg(std::size_t egg) const { return m_eggs[egg]; }
    u16 getBuyTimes() const { return m_buyTimes; }
    void setBuyTimes(u16 times) { m_buyTimes = times; }
    u32 getGetGold() const { return m_getGold; }
    void setGetGold(u32 gold) { m_getGold = gold; }
    u16 getHammers() const { return m_hammers; }
    void setHammers(u16 hammers) { m_hammers = hammers; }

private:
    u32 m_getGold = 0;
    u16 m_hammers = 0;
    u16 m_buyTimes = 0;
    std::array<u8, egg::kEggs> m_eggs{};
};

#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// One meal: its window, the energy that it gives and whether it has been taken.
class QOR_DinnerData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        buffer.readFields(m_startTime, m_endTime, m_energy, m_isGet, m_energyMin, m_oneClickGet, m_clickSeconds);
    }

    u32 getStartTime() const { return m_startTime; }
    void setStartTime(u32 time) { m_startTime = time; }
    u32 getEnTime() const { return m_endTime; }
    void setEnTime(u32 time) { m_endTime = time; }
    /// The most that the meal gives.
    u8 getEnergy() const { return m_energy; }
    void setEnergy(u8 energy) { m_energy = energy; }
    /// 1 while it may be taken, 2 once taken.
    u8 getIsGet() const { return m_isGet; }
    void setIsGet(u8 isGet) { m_isGet = isGet; }
    u8 getEnergyMin() const { return m_energyMin; }
    void setEnergyMin(u8 energy) { m_energyMin = energy; }
    u8 getOneClickGet() const { return m_oneClickGet; }
    void setOneClickGet(u8 value) { m_oneClickGet = value; }
    u8 getClickSeconds() const { return m_clickSeconds; }
    void setClickSeconds(u8 seconds) { m_clickSeconds = seconds; }

    /// From its start up to, not including, its end.
    bool isOpenAt(u32 now) const { return m_startTime <= now && now < m_endTime; }

private:
    u32 m_startTime = 0;
    u32 m_endTime = 0;
    u8 m_energy = 0;
    u8 m_isGet = 0;
    u8 m_energyMin = 0;
    u8 m_oneClickGet = 0;
    u8 m_clickSeconds = 0;
};

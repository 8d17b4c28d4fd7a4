/*
 * Holds the guild battle's configuration, read from one XML node: the stage lengths, the base
 * energy, the all-in cooldown and the rewards. Stage lengths are converted once on reading, so the
 * getters hand out seconds.
 */
#pragma once

#include "Game/family/guild/GuildIds.h"
#include "Game/family/guild/QOR_FamilyBattleReward.h"

#include <array>

/// The guild battle's schedule and rewards.
class QOR_FamilyBattleData : public QOR_ClientData {
public:
    /// The stage lengths are given in hours.
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        static constexpr const char* kTimes[] = {"time1", "time2", "time3", "time4", "time5"};
        // The attribute names count from 1 and the stages from 0: a time3 of 2 becomes 7200
        // seconds at index 2. kTimes needs a name for each stage.
        for (int i = 0; i < guild::kStageCount; ++i)
            m_stageSeconds[i] = node.get<int>(kTimes[i]) * 3600;
        node.read("baseEnergy", m_baseEnergy);
        node.read("battleCd", m_battleCd);
        m_rewards = node.readNodesByName<QOR_FamilyBattleReward>("reward");
        return true;
    }

    /// In seconds.
    int getStageLength(int stage) const { return stage >= 0 && stage < guild::kStageCount ? m_stageSeconds[stage] : 0; }
    int getBaseEnergy() const { return m_baseEnergy; }
    /// Seconds between two all-ins.
    int getBattleCd() const { return m_battleCd; }
    RefList<QOR_FamilyBattleReward> getRewardList() const { return m_rewards; }

private:
    std::array<int, guild::kStageCount> m_stageSeconds{};
    int m_baseEnergy = 0;
    int m_battleCd = 0;
    RefList<QOR_FamilyBattleReward> m_rewards;
};

/*
 * Carries one round's two sides, outcome and record id as a value fixed at construction.
 * QOR_RaceRecord builds these from its lists, the earliest round first, and supplies the running
 * scores.
 */
#pragma once

#include "Game/core/Types.h"

#include <string>

/// One round of a match, with the running score of each side after it.
class QOR_RaceRoundRecord : public engine::Ref {
public:
    // QOR_RaceRecord fills this by position, so reordering the fields would break its
    // initialisers.
    struct Side {
        std::string name;
        u32 roleId = 0;
        bool isMale = false;
        u32 head = 0;
        /// Rounds won so far by whoever held this side in each round.
        int score = 0;
    };

    QOR_RaceRoundRecord(Side attacker, Side defender, bool attackerWon, u8 groupId, u8 step, u64 recordUid)
        : m_atk(std::move(attacker)), m_def(std::move(defender)), m_atkWon(attackerWon), m_groupId(groupId),
          m_step(step), m_recordUid(recordUid)
    {}

    const std::string& getAtkName() const { return m_atk.name; }
    const std::string& getDefName() const { return m_def.name; }
    u32 getAtkRoleId() const { return m_atk.roleId; }
    u32 getDefRoleId() const { return m_def.roleId; }
    u8 getStep() const { return m_step; }
    u8 getGroupId() const { return m_groupId; }
    bool getAtkIsMale() const { return m_atk.isMale; }
    bool getDefIsMale() const { return m_def.isMale; }
    u32 getAtkHead() const { return m_atk.head; }
    u32 getDefHead() const { return m_def.head; }
    bool getIsAtkWin() const { return m_atkWon; }
    u64 getRecordUID() const { return m_recordUid; }
    // Scores belong to the side, not the player: if A attacks and wins, then B attacks and wins,
    // the second round reads 2:0 although each player has won once.
    int getAtkScore() const { return m_atk.score; }
    int getDefScore() const { return m_def.score; }

private:
    Side m_atk;
    Side m_def;
    bool m_atkWon;
    u8 m_groupId;
    u8 m_step;
    u64 m_recordUid;
};

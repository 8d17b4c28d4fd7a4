#pragma once

#include "Game/battle/record/BattleIds.h"
#include "Game/core/net/QOR_ServerData.h"

#include <array>

class QOR_SkillAction;

/// The positions that an action aims at; 0 is an empty slot.
using BattleTargets = std::array<i8, battle::kSideSize>;

/// A step of the built-in prologue.
struct DisplayActionData {
    i8 position = 0;
    u16 actionId = 0;
    i8 addSp = 0;
    i32 addHp = 0;
    u32 state = 0;
    BattleTargets targets{};
};

/// One step of a battle record: what one fighter does, or what happens to it.
class QOR_BattleAction : public QOR_ServerData {
public:
    QOR_BattleAction() = default;
    explicit QOR_BattleAction(const DisplayActionData& row);

    void readMsgBuffer(QOR_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    i8 getPetPos() const { return m_position; }
    u16 getActionId() const { return m_actionId; }
    i8 getAddSp() const { return m_addSp; }
    i32 getAddHp() const { return m_addHp; }
    u32 getState() const { return m_state; }
    /// From 0.
    i8 getCurRound() const { return m_round; }
    const BattleTargets& getTargets() const { return m_targets; }
    int countTargets() const;

    bool isDead() const { return (m_state & battle::state::Dead) != 0 || m_actionId == battle::action::Death; }
    bool isReborn() const { return m_actionId == battle::action::Rebirth; }
    bool isReel() const { return (m_state & battle::state::Stunned) != 0; }
    bool isCritical() const { return (m_state & battle::state::Critical) != 0; }
    bool isMissed() const { return (m_state & battle::state::Missed) != 0; }

    /// Null when the id is not configured.
    const QOR_SkillAction* getSkillAction() const;
    bool isAttackAction() const;

private:
    i8 m_position = 0;
    u16 m_actionId = 0;
    i8 m_addSp = 0;
    i32 m_addHp = 0;
    u32 m_state = 0;
    i8 m_round = 0;
    BattleTargets m_targets{};
};

/*
 * Builds a battle step from a message or from a prologue row, and answers questions about its
 * targets and its configured action.
 */
#include "Game/battle/record/QOR_BattleAction.h"

#include "Game/battle/record/QOR_ActionData.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

QOR_BattleAction::QOR_BattleAction(const DisplayActionData& row)
    : m_position(row.position), m_actionId(row.actionId), m_addSp(row.addSp), m_addHp(row.addHp), m_state(row.state),
      m_targets(row.targets)
{}

void QOR_BattleAction::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    u8 actionId = 0;
    u8 state = 0;
    // The wire may carry any number of targets. The resize below pads with empty slots or cuts to
    // six, so 1, 4 becomes 1, 4, 0, 0, 0, 0.
    std::vector<i8> targets;
    buffer.readFields(m_position, actionId, targets, m_addSp, m_addHp, state, m_round);
    m_actionId = actionId;
    m_state = state;
    targets.resize(m_targets.size());
    std::ranges::copy(targets, m_targets.begin());
}

void QOR_BattleAction::print(std::ostream& out) const
{
    out << fmt::format("m_nPetPos={}\tm_nActionId={}\tm_nTargetPos=[", m_position, m_actionId);
    // Positions are signed: the other side's are below 0.
    for (const i8 target : m_targets) {
        // The cast to int is needed because a stream would print an i8 as a character.
        if (target != 0)
            out << int(target) << ',';
    }
    out << fmt::format("]\tm_nAddSp={}\tm_nAddHp={}\tm_nState={}\n", m_addSp, m_addHp, m_state);
}

int QOR_BattleAction::countTargets() const
{
    return int(std::ranges::count_if(m_targets, [](i8 target) { return target != 0; }));
}

// Prologue id 415 is looked up as 159 (415 - 256), while 207 stays as it is.
const QOR_SkillAction* QOR_BattleAction::getSkillAction() const
{
    // The prologue's ids are wider than the table's, which is keyed by their low byte.
    return instance<QOR_ActionData>().getActionByID(u8(m_actionId));
}

// An id without a configuration counts as no attack.
bool QOR_BattleAction::isAttackAction() const
{
    const QOR_SkillAction* skill = getSkillAction();
    return skill && skill->isAttackAction();
}

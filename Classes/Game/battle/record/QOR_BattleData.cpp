/*
 * Decodes a battle record, or builds the prologue from the tables below, and answers the replay's
 * questions about it. Either way the steps end up in playing order, which getActionByIndex relies
 * on. During the replay setActorDead keeps the fighters' dead flags current; the count of the
 * living and both partner lists read those flags, so their results depend on when they are asked
 * for.
 */
#include "Game/battle/record/QOR_BattleData.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <ostream>

namespace {

// Each row is type id, position, HP, rage and rank. The first fighter stands on -1 with 9541 HP,
// rage 100 and rank 20. All start with full rage, so their first action with a target is a
// must-kill; position -4 stays empty.
constexpr DisplayRoleData s_roleData[] = {
    {6050, -1, 9541, 100, 20}, {6040, -2, 12584, 100, 20}, {4160, -3, 9024, 100, 20}, {6080, -5, 16841, 100, 20},
    {4040, 1, 8552, 100, 20},  {6100, 2, 13524, 100, 20},  {4050, 3, 7950, 100, 20},  {4060, 4, 8236, 100, 20},
    {6090, 5, 15841, 100, 20}, {4070, 6, 7423, 100, 20},
};

// Marks the hit that takes a fighter out. The fighter on 4 starts with 8236 HP, has 3451 left
// after -4785, and falls to the -6425 that carries this state.
constexpr u32 kSlain = battle::state::Dead | battle::state::Critical;

// clang-format off
/// One line for each must-kill and the hits that it deals.
constexpr DisplayActionData s_actionData[] = {
    {1, 207, -100, 0, 0, {-1}},         {-1, 415, 0, -2483},
    {-1, 215, -100, 0, 0, {1, 4}},      {1, 418, 0, -4522}, {4, 418, 0, -4785},
    {2, 209, -100, 0, 0, {-2, -5}},     {-2, 419, 0, -7591}, {-5, 419, 0, -3278},
    {-2, 210, -100, 0, 0, {4, 5, 6}},   {4, 409, 0, -6425, kSlain}, {5, 409, 0, -4255}, {6, 409, 0, -7508, kSlain},
    {3, 206, -100, 0, 0, {-3}},         {-3, 414, 0, -3227},
    {-3, 210, -100, 0, 0, {1, 2, 3}},   {1, 409, 0, -4958, kSlain}, {2, 409, 0, -3058}, {3, 409, 0, -5521},
    {5, 211, -100, 0, 0, {-1, -2, -3}}, {-1, 412, 0, -9052, kSlain}, {-2, 412, 0, -6453, kSlain},
                                        {-3, 412, 0, -8627, kSlain},
    {-5, 208, -100, 0, 0, {2, 3, 5}},   {2, 416, 0, -13517, kSlain}, {3, 416, 0, -20421, kSlain},
                                        {5, 416, 0, -12580, kSlain},
};
// clang-format on

RefPtr<QOR_PartnerDetail> describe(const QOR_BattleActor& actor, int position)
{
    // The position is a parameter because attackers are listed with 0 instead of their real one.
    const auto row = make<QOR_PartnerDetail>();
    row->setTypeID(actor.getPetTypeId());
    row->setRank(actor.getPetRank());
    row->setLevel(actor.getLevel());
    row->setDead(actor.getDead());
    row->setPos(position);
    return row;
}

} // namespace

void QOR_BattleData::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    m_actions.clear();
    buffer.readFields(m_actors, m_actions, m_won, m_attacker, m_defender, m_round, m_perfectRound);
    // The wire has the last step first.
    std::ranges::reverse(m_actions);
}

// Takes everything from the stream's current position to its end and decodes it as a message, so
// the steps are reversed here too.
void QOR_BattleData::load(std::istream& stream)
{
    QOR_MsgBuffer buffer(std::vector<u8>(std::istreambuf_iterator<char>(stream), {}));
    readMsgBuffer(buffer);
}

// The action table is already in playing order and is not reversed. Owners and round counts keep
// their former values.
void QOR_BattleData::loadDisplayData()
{
    m_won = true;
    m_actors.clear();
    m_actions.clear();
    for (const DisplayRoleData& row : s_roleData)
        m_actors.push_back(make<QOR_BattleActor>(row));
    for (const DisplayActionData& row : s_actionData)
        m_actions.push_back(make<QOR_BattleAction>(row));
}

void QOR_BattleData::print(std::ostream& out) const
{
    out << "result:" << m_won << "\n------------actors-----------\n";
    for (const auto& actor : m_actors)
        actor->print(out);
    out << "------------actions-----------\n";
    for (const auto& action : m_actions)
        action->print(out);
}

QOR_BattleAction* QOR_BattleData::getActionByIndex(int index) const
{
    return index >= 0 && index < getActionCount() ? m_actions[index].get() : nullptr;
}

u16 QOR_BattleData::getCurActorNum() const
{
    // Counts the fighters whose dead flag is false, so it is right only if setActorDead has been
    // called for every death and rebirth so far.
    return u16(std::ranges::count(m_actors, false, &QOR_BattleActor::getDead));
}

void QOR_BattleData::setActorDead(int position, bool dead)
{
    // A position that nobody holds is ignored.
    if (const auto actor = std::ranges::find(m_actors, position, &QOR_BattleActor::getPetPos); actor != m_actors.end())
        (*actor)->setDead(dead);
}

RefList<QOR_PartnerDetail> QOR_BattleData::getAtkPartners() const
{
    RefList<QOR_PartnerDetail> rows;
    for (const auto& actor : m_actors) {
        if (actor->getPetPos() > 0)
            rows.push_back(describe(*actor, 0));
    }
    return rows;
}

RefList<QOR_PartnerDetail> QOR_BattleData::getDefPartners() const
{
    RefList<QOR_PartnerDetail> rows;
    for (const auto& actor : m_actors) {
        if (actor->getPetPos() < 0)
            rows.push_back(describe(*actor, actor->getPetPos()));
    }
    // The prologue's defenders are stored as -1, -2, -3, -5 and come out as -5, -3, -2, -1.
    std::ranges::stable_sort(rows, {}, &QOR_PartnerDetail::getPos);
    return rows;
}

#pragma once

#include "Game/battle/record/QOR_BattleAction.h"
#include "Game/battle/record/QOR_BattleActor.h"
#include "Game/battle/record/QOR_FightRole.h"
#include "Game/battle/record/QOR_PartnerDetail.h"

/// A whole battle as the server has decided it: the fighters, every step and the outcome.
/// Read one with `reply.next<RefPtr<QOR_BattleData>>()`.
class QOR_BattleData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;
    /// From the rest of a stream that holds the same bytes as a message.
    void load(std::istream& stream);
    /// The battle that a new player watches before creating a role.
    void loadDisplayData();
    void print(std::ostream& out) const override;

    const RefPtr<QOR_FightRole>& getAtker() const { return m_attacker; }
    const RefPtr<QOR_FightRole>& getDefer() const { return m_defender; }
    u8 getRound() const { return m_round; }
    /// The most rounds that still earn the best grade.
    u8 getPerfectRound() const { return m_perfectRound; }
    /// Whether the attackers won.
    bool getSuccessed() const { return m_won; }
    /// Empty for the battlefield's own picture.
    const std::string& getBattleBG() const { return m_background; }
    void setBattleBG(std::string picture) { m_background = std::move(picture); }

    /// In playing order; null outside the list.
    QOR_BattleAction* getActionByIndex(int index) const;
    int getActionCount() const { return int(m_actions.size()); }

    const RefList<QOR_BattleActor>& getActors() const { return m_actors; }
    /// How many are alive at this point of the replay.
    u16 getCurActorNum() const;
    void setActorDead(int position, bool dead);
    /// In the record's order, without positions.
    RefList<QOR_PartnerDetail> getAtkPartners() const;
    /// By rising position, so -6 comes first.
    RefList<QOR_PartnerDetail> getDefPartners() const;

private:
    RefPtr<QOR_FightRole> m_attacker = make<QOR_FightRole>();
    RefPtr<QOR_FightRole> m_defender = make<QOR_FightRole>();
    RefList<QOR_BattleActor> m_actors;
    RefList<QOR_BattleAction> m_actions;
    u8 m_round = 0;
    u8 m_perfectRound = 0;
    bool m_won = false;
    std::string m_background;
};

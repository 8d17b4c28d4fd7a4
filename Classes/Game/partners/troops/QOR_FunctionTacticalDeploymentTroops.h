#pragma once

#include "Game/core/function/QOR_Function.h"
#include "Game/partners/troops/QOR_LayerTacticalDeploymentTroopsInfo.h"

/// The tactical troops: team bonuses of which one is active, upgraded over time or at once for gold.
class QOR_FunctionTacticalDeploymentTroops : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::TacticalDeploymentTroops;

    QOR_FunctionTacticalDeploymentTroops();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override;
    void onRoleLevelUp(int level) override;

    static void sendTacticalDeploymentTroopsData();
    static void sendActivation(u32 tdtId);
    static void sendUpgrade(u32 tdtId);
    static void sendSpeedUp(u32 tdtId);

    /// The player's troops, in the server's order.
    const RefList<TroopInfo>& getTroops() const { return m_troops; }
    /// The table's row, or null.
    const TroopInfo* findRow(u32 tdtId) const;
    /// The level that a troop stands at for the player. A troop takes the row of the level it is upgraded to as
    /// soon as the upgrade starts; until its countdown ends, this is the row of the level before.
    const TroopInfo& levelReached(const TroopInfo& troop) const;

private:
    void load();
    void readTacticalDeploymentTroopsData(QOR_MsgBuffer& reply);
    void readTacticalDeploymentTroopsActive(QOR_MsgBuffer& reply);
    void readTacticalDeploymentTroopsTime(QOR_MsgBuffer& reply);
    void readTacticalDeploymentTroopsSpeedUp(QOR_MsgBuffer& reply);

    RefList<TroopInfo> m_troops;
    RefList<TroopInfo> m_rows;
};

#pragma once

#include "Game/battle/daily/DailyIds.h"
#include "Game/battle/daily/QOR_BattleDailyInfo.h"
#include "Game/core/function/QOR_Function.h"

#include <array>

/// The daily battle's controller: for each type of dungeon its levels, its weekdays and the fights left.
/// Every `type` here is an index below `daily::kTypeCount`.
class QOR_FunctionBattleDaily : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::BattleDaily;

    QOR_FunctionBattleDaily();

    static void send_battle_daily_info();
    static void send_battle_daily_fight(int type, u32 dungeonId);
    static void send_battle_daily_reset(int type);

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;

    /// Whether the role has the level and today, in the local zone, is one of the type's days.
    bool isDailyDungeonOpen(int type) const;
    /// Whether any open type has a fight left.
    bool hasFightsLeft() const;

    const RefList<QOR_BattleDailyInfo>& getBattleInfoByType(int type) const { return stateOf(type).levels; }
    u8 getCountByType(int type) const { return stateOf(type).fightsLeft; }
    u8 getEnergyByType(int type) const { return stateOf(type).energy; }
    /// See `daily::offer`.
    u8 getResetByType(int type) const { return stateOf(type).resetOffer; }
    u16 getResetConsumptionByType(int type) const { return stateOf(type).resetPrice; }
    u8 getResetCountByType(int type) const { return stateOf(type).resetCount; }

private:
    void onInfo(QOR_MsgBuffer& buffer);

    struct TypeState {
        RefList<QOR_BattleDailyInfo> levels;
        /// 1 is Monday, 7 Sunday and 0 no day.
        std::array<u8, 4> openDays{};
        u8 fightsLeft = 0;
        u8 energy = 0;
        u8 resetOffer = daily::offer::None;
        u16 resetPrice = 0;
        u8 resetCount = 0;

        void readMsg(QOR_MsgBuffer& buffer);
    };

    const TypeState& stateOf(int type) const { return m_types[std::size_t(type)]; }

    std::array<TypeState, daily::kTypeCount> m_types;
};

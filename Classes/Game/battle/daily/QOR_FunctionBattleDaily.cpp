/*
 * Holds the state of each daily dungeon type and sends the requests that concern it. Info replies
 * are the source of that state: onInfo picks the entry for a type and readMsg fills it. A type is
 * open when the role's level suffices and today's weekday is among its days, and hasFightsLeft
 * builds on that test.
 */
#include "Game/battle/daily/QOR_FunctionBattleDaily.h"

#include "Engine/loop/Clock.h"
#include "Game/battle/daily/QOR_BattleDailyEntrance.h"
#include "Game/battle/daily/QOR_BattleDailyMain.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/RoleLevel.h"
#include "Game/shell/gates/QOR_GameController.h"

#include <algorithm>

namespace {

int weekdayToday()
{
    constexpr int kSunday = 7;
    // tm_wday counts from Sunday as 0, while the server's days run from 1 to 7, so 0 becomes 7. A
    // time that cannot be converted yields an empty tm and thus also counts as Sunday.
    const int sinceSunday = engine::clock::localTime(serverTime()).value_or(std::tm{}).tm_wday;
    return sinceSunday == 0 ? kSunday : sinceSunday;
}

} // namespace

QOR_FunctionBattleDaily::QOR_FunctionBattleDaily() : QOR_Function(kType)
{
    onReply(daily::msg::InfoReply, &QOR_FunctionBattleDaily::onInfo);
}

void QOR_FunctionBattleDaily::send_battle_daily_info()
{
    sendRequest(daily::msg::Info);
}

void QOR_FunctionBattleDaily::send_battle_daily_fight(int type, u32 dungeonId)
{
    // The index 0 goes out as 1 and the index 3 as 4.
    sendRequest(daily::msg::Fight, u8(type + 1), dungeonId);
}

void QOR_FunctionBattleDaily::send_battle_daily_reset(int type)
{
    sendRequest(daily::msg::Reset, u8(type + 1));
}

RefPtr<engine::Node> QOR_FunctionBattleDaily::createMainWindow(const std::any&)
{
    return makeWindow<QOR_BattleDailyMain>();
}

RefPtr<engine::Node> QOR_FunctionBattleDaily::createEntrance()
{
    return makeWindow<QOR_BattleDailyEntrance>();
}

void QOR_FunctionBattleDaily::onInfo(QOR_MsgBuffer& buffer)
{
    buffer.forEach([&] {
        const std::size_t type = buffer.next<u8>();
        // An entry of an unknown type, such as 0 or 5, is still read into this throwaway state.
        // Skipping it would leave its bytes in the buffer and misalign the entries after it.
        TypeState unknown;
        (type >= 1 && type <= m_types.size() ? m_types[type - 1] : unknown).readMsg(buffer);
    });
}

void QOR_FunctionBattleDaily::TypeState::readMsg(QOR_MsgBuffer& buffer)
{
    // The server may leave out levels and days that it has sent before.
    if (auto sent = buffer.readList<QOR_BattleDailyInfo>(); !sent.empty())
        levels = std::move(sent);
    const std::vector<u8> days = buffer.readList<u8>();
    // The smaller size bounds the copy: days beyond the fourth are dropped, and an empty list
    // leaves the known days untouched.
    std::copy_n(days.begin(), std::min(days.size(), openDays.size()), openDays.begin());
    buffer.readFields(fightsLeft, energy, resetOffer, resetPrice, resetCount);
}

bool QOR_FunctionBattleDaily::isDailyDungeonOpen(int type) const
{
    return roleLevel() >= instance<QOR_GameController>().getBattleDailyLv() &&
           std::ranges::count(stateOf(type).openDays, weekdayToday()) > 0;
}

bool QOR_FunctionBattleDaily::hasFightsLeft() const
{
    for (int type = 0; type < daily::kTypeCount; ++type) {
        if (isDailyDungeonOpen(type) && getCountByType(type) > 0)
            return true;
    }
    return false;
}

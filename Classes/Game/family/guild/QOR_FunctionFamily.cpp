/*
 * Keeps the client's picture of the guild current and answers questions from it. The cs_ methods
 * send requests, the constructor's table routes each reply to an sc_ handler, and the handler
 * rewrites the cached objects and lists. Windows, queries and red points then read that cache
 * without asking the server. Some handlers take their subject from an id stored when the request
 * was sent, so sending and handling must stay paired. Battle info also rebuilds a timetable of
 * stages, from which the current stage can be told between replies.
 */
#include "Game/family/guild/QOR_FunctionFamily.h"

#include "Engine/loop/Clock.h"
#include "Engine/services/Settings.h"
#include "Game/battle/record/QOR_BattleData.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Lookup.h"
#include "Game/core/reward/QOR_RewardInfo.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/family/create/QOR_LayerFamilyCreate.h"
#include "Game/family/guild/QOR_FamilyConfigure.h"
#include "Game/family/guild/QOR_FamilyEntrance.h"
#include "Game/family/guild/QOR_ParsingReward.h"
#include "Game/family/home/QOR_LayerFamilyMain.h"
#include "Game/family/join/QOR_LayerFamilyJoin.h"
#include "Game/family/join/QOR_LayerFamilyList.h"
#include "Game/family/members/QOR_LayerFamilyMemberList.h"
#include "Game/social/chat/QOR_ChatDataCenter.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <tuple>

using namespace guild;

namespace {

constexpr u32 kSecondsPerDay = 86400;
constexpr u16 kHallLevel = 40;

// Consumes the result field, so a handler calls it once, before reading anything else. The fields
// after it are read only on success.
bool succeeded(QOR_MsgBuffer& reply)
{
    return reply.next<Result>() == Result::Done;
}

/// Counts that the server keeps stop at 0 here too.
u8 lessOne(u8 count)
{
    // Without the test, 0 - 1 would turn into 255 in a u8; 3 gives 2 and 0 stays 0.
    return count > 0 ? u8(count - 1) : u8{0};
}

// Length in seconds, from the configuration; the timetable and the sign-up countdown both add
// these up.
int stageLength(int stage)
{
    return instance<QOR_FamilyConfigure>().getBattleData().getStageLength(stage);
}

// A missing entry reads as the current server time, which checkDayStamp treats as a reason to show
// the point. Text that does not parse leaves 0, the oldest possible day.
u32 storedStamp(const char* key)
{
    const std::string stored = engine::settings::getString(key, std::to_string(i32(serverTime())));
    i32 value = 0;
    std::from_chars(stored.data(), stored.data() + stored.size(), value);
    // The text is signed, but the cast back restores the unsigned stamp: 3000000000 is stored as
    // -1294967296 and returns as 3000000000.
    return u32(value);
}

// Writes the same signed decimal form that storedStamp parses; the two must change together.
void saveStamp(const char* key)
{
    engine::settings::setString(key, std::to_string(i32(serverTime())));
    engine::settings::flush();
}

// A calendar day as a key that sorts by year, month, then day. A time that cannot be converted
// gives all zeros, so such lines share one group that sorts first.
std::tuple<int, int, int> localDay(u32 time)
{
    const std::tm local = engine::clock::localTime(time).value_or(std::tm{});
    return {local.tm_year, local.tm_mon, local.tm_mday};
}

} // namespace

// Binds each reply to its handler. Kick and leave share one, since both end with fresh family
// info. Most handlers read the raw buffer in wire order, while three battle and contribution
// replies arrive already decoded as structs.
QOR_FunctionFamily::QOR_FunctionFamily() : QOR_Function(kType)
{
    using Self = QOR_FunctionFamily;
    onReply(msg::GetListReply, &Self::sc_family_get_list);
    onReply(msg::CreateReply, &Self::sc_family_create);
    onReply(msg::RequestJoinReply, &Self::sc_family_request_join);
    // A cancelled application changes nothing.
    onReply(msg::CancelJoinReply, &Self::sc_nothing);
    onReply(msg::AgreeJoinReply, &Self::sc_family_agree_join);
    onReply(msg::RefuseJoinReply, &Self::sc_family_refuse_join);
    onReply(msg::GetInfoReply, &Self::sc_family_get_info);
    onReply(msg::KickReply, &Self::sc_family_removed);
    onReply(msg::ChangeNoticeReply, &Self::sc_family_change_notice);
    onReply(msg::IconChanged, &Self::sc_family_change_icon);
    onReply(msg::RequestListReply, &Self::sc_family_request_list);
    onReply(msg::DelListReply, &Self::sc_family_del_list);
    onReply(msg::LeaveReply, &Self::sc_family_removed);
    onReply(msg::SearchReply, &Self::sc_family_search);
    onReply(msg::UpReply, &Self::sc_family_up);
    onReply(msg::DownReply, &Self::sc_family_down);
    onReply(msg::ShopReply, &Self::sc_family_shop);
    onReply(msg::BuyReply, &Self::sc_family_buy);
    onReply(msg::HallReply, &Self::sc_family_hall);
    onReply(msg::ConReply, &Self::sc_family_con);
    onReply(msg::BuildUpReply, &Self::sc_family_build_up);
    onReply(msg::DungeonReply, &Self::sc_family_dungeon);
    onReply(msg::DungeonFightReply, &Self::sc_family_dungeon_fight);
    onReply(msg::SignInfoReply, &Self::sc_family_sign_info);
    onReply(msg::SignReply, &Self::sc_family_sign);
    onReply(msg::NewRequests, &Self::sc_family_new_requests);
    onReply(msg::RequestBoardReply, &Self::sc_family_request_board);
    onReply(msg::RequestLogReply, &Self::sc_family_request_log);
    onReply(msg::LeftContribution, &Self::sc_family_left_contribution);
    onReply(msg::MemberChanged, &Self::sc_family_member_changed);
    onReply(msg::BattleInfoReply, &Self::sc_family_battle_info);
    onReply(msg::BattleRoleChanged, &Self::sc_family_battle_role_changed);
    onReply(msg::BattleInspectReply, &Self::sc_family_battle_inspect);
    onReply(msg::BattleAttackReply, &Self::sc_family_battle_attack);
    onReply(msg::BattleAllinReply, &Self::sc_family_battle_allin);
    onReply(msg::BattleLogReply, &Self::sc_family_battle_log);
    // The battle map plays a replay.
    onReply(msg::BattleReplayReply, &Self::sc_nothing);
    onReply(msg::BattleSignReply, &Self::sc_family_battle_sign);
}

// Asks for the state that the red points in checkList read. Boards, the family log, the battle log
// and the family lists are left out, so they stay empty until something requests them.
void QOR_FunctionFamily::onLoading()
{
    cs_family_get_info();
    cs_family_hall();
    cs_family_shop();
    cs_family_dungeon();
    cs_family_sign_info();
    cs_family_request_list();
    cs_family_battle_info();
}

// The replies

void QOR_FunctionFamily::sc_nothing() {}

void QOR_FunctionFamily::sc_family_hall(QOR_MsgBuffer& reply)
{
    hallInfo->readMsgBuffer(reply);
}

void QOR_FunctionFamily::sc_family_sign_info(QOR_MsgBuffer& reply)
{
    signInfo->readMsgBuffer(reply);
}

void QOR_FunctionFamily::sc_family_get_list(QOR_MsgBuffer& reply)
{
    // A failed page keeps the families already listed.
    if (succeeded(reply))
        summaryList = reply.readList<QOR_FamilySummaryData>();
}

// Shares summaryList with the paged list, so a search replaces the last page. There is no result
// field here, and an empty answer empties the list.
void QOR_FunctionFamily::sc_family_search(QOR_MsgBuffer& reply)
{
    summaryList = reply.readList<QOR_FamilySummaryData>();
}

void QOR_FunctionFamily::sc_family_create(QOR_MsgBuffer& reply)
{
    if (succeeded(reply))
        readFamilyInfo(reply);
}

// The family is found through the id stored by cs_family_request_join, not from the reply. It may
// be gone from the list by now, and then nothing is marked.
void QOR_FunctionFamily::sc_family_request_join(QOR_MsgBuffer& reply)
{
    if (succeeded(reply)) {
        if (auto* family = findBy(summaryList, &QOR_FamilySummaryData::getFamilyID, pendingJoinFamilyId))
            family->setApply(1);
    }
    // Cleared on failure too, as the application is no longer in flight.
    pendingJoinFamilyId = 0;
}

// On success the reply brings the whole family info, including the new member.
void QOR_FunctionFamily::sc_family_agree_join(QOR_MsgBuffer& reply)
{
    if (succeeded(reply)) {
        reply.skip<u8>();
        readFamilyInfo(reply);
    }
    // Runs whatever the result, because the queue must lose one id for each reply to stay in step.
    // A failed accept therefore also takes its request off the list.
    dropFrontRequest();
}

void QOR_FunctionFamily::sc_family_refuse_join(QOR_MsgBuffer&)
{
    // The result is not looked at: the request leaves the list either way.
    dropFrontRequest();
}

// Accepts and refusals share one queue, matched to replies purely by order. If roles 7 and 9 are
// sent in that order, the first reply removes 7 and the second 9. This needs replies in the order
// of the requests.
void QOR_FunctionFamily::dropFrontRequest()
{
    if (pendingRequestRoleIds.empty())
        return;
    const u32 roleId = pendingRequestRoleIds.front();
    pendingRequestRoleIds.pop_front();
    // The request may already have been removed by sc_family_del_list or a refreshed list, so not
    // finding it is normal.
    const auto handled = std::ranges::find(requestList, roleId, &QOR_FamilyRequestData::getRoleID);
    if (handled != requestList.end())
        requestList.erase(handled);
}

void QOR_FunctionFamily::sc_family_get_info(QOR_MsgBuffer& reply)
{
    if (succeeded(reply))
        readFamilyInfo(reply);
}

// The family info is read before isJoined is asked, since that test must see the new family id,
// not the old one.
void QOR_FunctionFamily::sc_family_removed(QOR_MsgBuffer& reply)
{
    if (!succeeded(reply))
        return;
    reply.skip<u8>();
    readFamilyInfo(reply);
    // A removal that leaves the player in the family, as when the player removed someone, keeps its chat.
    if (!isJoined())
        instance<QOR_ChatDataCenter>().clearFamilyChatData();
}

void QOR_FunctionFamily::sc_family_change_notice(QOR_MsgBuffer& reply)
{
    if (!succeeded(reply))
        return;
    reply.skip<u8>();
    std::string notice;
    // If no string can be read, the old notice stays.
    if (reply.readString(notice))
        familyInfo->setNotice(std::move(notice));
}

void QOR_FunctionFamily::sc_family_change_icon(QOR_MsgBuffer& reply)
{
    if (!succeeded(reply))
        return;
    reply.skip<u8>();
    familyInfo->setIconID(reply.next<u32>());
}

// Clears only after the result is known, so a failed reply keeps the requests already shown.
void QOR_FunctionFamily::sc_family_request_list(QOR_MsgBuffer& reply)
{
    if (!succeeded(reply))
        return;
    requestList.clear();
    reply.forEach([&] { requestList.push_back(reply.next<RefPtr<QOR_FamilyRequestData>>()); });
}

// Erases every request of the role named in the reply; an id that is not listed changes nothing.
void QOR_FunctionFamily::sc_family_del_list(QOR_MsgBuffer& reply)
{
    const u32 roleId = reply.next<u32>();
    std::erase_if(requestList, [&](const auto& request) { return request->getRoleID() == roleId; });
}

// Adds to the end of the present list, unlike sc_family_request_list, which starts over. There is
// no result field to read.
void QOR_FunctionFamily::sc_family_new_requests(QOR_MsgBuffer& reply)
{
    reply.forEach([&] { requestList.push_back(reply.next<RefPtr<QOR_FamilyRequestData>>()); });
}

void QOR_FunctionFamily::sc_family_up(QOR_MsgBuffer& reply)
{
    if (!succeeded(reply))
        return;
    // Id and title are read in separate statements to fix their order, and before the lookup,
    // which may find no member.
    const auto roleId = reply.next<u32>();
    const auto title = reply.next<u8>();
    if (QOR_FamilyMemberData* member = familyInfo->getMemberData(roleId))
        member->setFamilyTitle(title);
}

void QOR_FunctionFamily::sc_family_down(QOR_MsgBuffer& reply)
{
    if (!succeeded(reply))
        return;
    // The reply carries no title: a demotion always ends at plain member.
    if (QOR_FamilyMemberData* member = familyInfo->getMemberData(reply.next<u32>()))
        member->setFamilyTitle(u8(Title::Member));
}

void QOR_FunctionFamily::sc_family_member_changed(QOR_MsgBuffer& reply)
{
    familyInfo->resetMember(reply);
}

void QOR_FunctionFamily::sc_family_request_board(QOR_MsgBuffer& reply)
{
    const auto board = reply.next<Board>();
    // Slot 1 holds the weekly board and slot 0 any other; getBoardList uses the same mapping.
    boardLists[board == Board::Week ? 1 : 0] = reply.readList<QOR_FamilyBoardData>();
}

// Groups the log by local day. Sorting newest first before grouping keeps that order inside each
// day, while the map puts the days oldest first. Lines from Monday 09:00, Monday 18:00 and Tuesday
// 08:00 become the groups {18:00, 09:00} and {08:00}.
void QOR_FunctionFamily::sc_family_request_log(QOR_MsgBuffer& reply)
{
    auto lines = reply.readList<QOR_FamilyLogData>();
    std::ranges::stable_sort(lines, std::greater{}, &QOR_FamilyLogData::getTime);
    std::map<std::tuple<int, int, int>, RefList<QOR_FamilyLogData>> days;
    for (auto& line : lines)
        days[localDay(line->getTime())].push_back(std::move(line));
    logGroups.clear();
    for (auto& [day, group] : days)
        logGroups.push_back(std::move(group));
}

// Handles contributions by the player and by others. Only the player's own change the personal
// count, the builds left and the hall log; the family's active points are set in both cases.
void QOR_FunctionFamily::sc_family_con(const ConReply& reply)
{
    if (reply.result != ConResult::Done)
        return;
    if (reply.own != 0) {
        if (QOR_FamilyMemberData* self = familyInfo->getSelfData())
            self->setContributionTime(self->getContributionTime() + 1);
        hallInfo->setLeftBuildTimes(lessOne(hallInfo->getLeftBuildTimes()));
        // An index without a cost entry gives null, and the log line then shows a contribution of
        // 0.
        const QOR_FamilyConCost* option = hallInfo->getCostDataByIndex(reply.index);
        hallInfo->addSelfLog(
            QOR_FamilyConLog(instance<QOR_RoleData>().getRoleName(), option ? option->getAddCon() : 0));
    }
    familyInfo->setActivePoint(reply.activePoints);
}

// Building and level come first, then a skipped byte, the active points and the member limit. An
// unknown building changes no level, but the values after it still apply.
void QOR_FunctionFamily::sc_family_build_up(QOR_MsgBuffer& reply)
{
    if (!succeeded(reply))
        return;
    const auto building = reply.next<Building>();
    const auto level = reply.next<u16>();
    switch (building) {
    case Building::Hall: familyInfo->setFamilyLv(level); break;
    case Building::Dungeon: familyInfo->setPveLv(level); break;
    case Building::Shop: familyInfo->setShopLv(level); break;
    case Building::Sign: familyInfo->setSignLv(level); break;
    default: break;
    }
    reply.skip<u8>();
    familyInfo->setActivePoint(reply.next<u32>());
    familyInfo->setMemberNumMax(reply.next<u8>());
}

void QOR_FunctionFamily::sc_family_left_contribution(QOR_MsgBuffer& reply)
{
    const auto left = reply.next<u32>();
    // Null while the player is not among the loaded members; the value is then dropped.
    if (QOR_FamilyMemberData* self = familyInfo->getSelfData())
        self->setLeftContribution(left);
}

// A full snapshot sets each last value equal to its current one, so it does not look like
// progress. A difference between them comes from a fight reply or a setter.
void QOR_FunctionFamily::sc_family_dungeon(QOR_MsgBuffer& reply)
{
    reply.readFields(nowDungeon, openDungeon);
    lastDungeon = nowDungeon;
    blessIdList = reply.readList<u32>();
    reply.readFields(maxDungeon);
    lastMaxDungeon = maxDungeon;
}

// Applies a fight's outcome. The blessing used leaves the list and the old dungeon moves to
// lastDungeon, so going from 3 to 4 leaves last 3 and now 4.
void QOR_FunctionFamily::sc_family_dungeon_fight(QOR_MsgBuffer& reply)
{
    if (!succeeded(reply))
        return;
    reply.skip<u8>();
    const auto used = std::ranges::find(blessIdList, reply.next<u32>());
    if (used != blessIdList.end())
        blessIdList.erase(used);
    lastDungeon = nowDungeon;
    reply.readFields(nowDungeon);
    // The choice counts for one fight; the next request sends 0 unless a blessing is chosen again.
    selectBlessID = 0;
    // Zero means that no fight data follows. The maximum is not in the reply then, so both maximum
    // values stay as they were.
    if (reply.next<u16>() == 0)
        return;
    // The dungeon windows play the fight and show the reward; here they are only passed over.
    reply.next<RefPtr<QOR_BattleData>>();
    // The reward is decoded and thrown away only to move the read position on to the maximum
    // dungeon behind it.
    if (reply.next<u16>() != 0)
        make<QOR_RewardInfo>()->readMsgBufferReward(reply);
    lastMaxDungeon = maxDungeon;
    reply.readFields(maxDungeon);
}

void QOR_FunctionFamily::sc_family_shop(QOR_MsgBuffer& reply)
{
    reply.readFields(shopNextRefreshTime);
    sellList = reply.readList<QOR_FamilySellData>();
    buyLogList = reply.readList<QOR_FamilyBuyLog>();
}

void QOR_FunctionFamily::sc_family_buy(QOR_MsgBuffer& reply)
{
    if (!succeeded(reply))
        return;
    // The goods are those stored by cs_family_buy. They may be missing if the shop list was
    // replaced meanwhile, and then no count changes.
    if (QOR_FamilySellData* goods = getSellById(pendingBuyGoodsId))
        goods->setLeftBuyTimes(lessOne(goods->getLeftBuyTimes()));
}

void QOR_FunctionFamily::sc_family_sign(QOR_MsgBuffer& reply)
{
    if (!succeeded(reply))
        return;
    signInfo->setSignTimes(u8(signInfo->getSignTimes() + 1));
    // Rewards come before the next sign time in the buffer, so they must be parsed first even
    // though they are used last.
    const auto rewards = QOR_ParsingReward::create(reply);
    signInfo->setCanSignTime(reply.next<u32>());
    signInfo->addSelfLog(make<QOR_FamilySignLog>(instance<QOR_RoleData>().getRoleName(),
                                                 rewards ? rewards->getRewardArray() : RefList<QOR_RewardData>{}));
}

void QOR_FunctionFamily::sc_family_battle_info(QOR_MsgBuffer& reply)
{
    battleInfo->readMsgBuffer(reply);
    // Must follow the read, as the timetable is built from the stage and the stage end just
    // received.
    updateBattleStage();
}

void QOR_FunctionFamily::sc_family_battle_role_changed(QOR_MsgBuffer& reply)
{
    const auto changed = reply.next<RefPtr<QOR_FamilyBattleRole>>();
    // Copies into the participant already in the list instead of replacing it, so the list keeps
    // the same object. A role on neither side is ignored.
    if (QOR_FamilyBattleRole* role = battleInfo->findRole(changed->getRoleId()))
        role->copy(*changed);
}

void QOR_FunctionFamily::sc_family_battle_sign(QOR_MsgBuffer& reply)
{
    if (succeeded(reply))
        battleInfo->setSigned(1);
}

// Unveils the opponent in place, then takes one inspection off the count, even if the opponent is
// not in the list.
void QOR_FunctionFamily::sc_family_battle_inspect(const BattleTargetReply& reply)
{
    if (reply.result != Result::Done)
        return;
    for (const auto& opponent : battleInfo->getOppoRoleInfo()) {
        if (opponent->getRoleId() == reply.roleId)
            opponent->setUnveiled(1);
    }
    battleInfo->setInspectCount(lessOne(battleInfo->getInspectCount()));
}

void QOR_FunctionFamily::sc_family_battle_attack(const BattleTargetReply& reply)
{
    if (reply.result == Result::Done)
        battleInfo->setAttackCount(lessOne(battleInfo->getAttackCount()));
}

void QOR_FunctionFamily::sc_family_battle_allin(QOR_MsgBuffer& reply)
{
    // The reply gives only the result; the next allowed moment is worked out here from the server
    // time and the configured cooldown.
    if (succeeded(reply))
        battleInfo->setNextValidBattleStamp(serverTime() +
                                            instance<QOR_FamilyConfigure>().getBattleData().getBattleCd());
}

void QOR_FunctionFamily::sc_family_battle_log(QOR_MsgBuffer& reply)
{
    battleLogList = reply.readList<QOR_FamilyBattleLog>();
    std::ranges::stable_sort(battleLogList, std::less{}, &QOR_FamilyBattleLog::getTimeStamp);
}

// Queries

const RefList<QOR_FamilyBoardData>& QOR_FunctionFamily::getBoardList(Board board) const
{
    return boardLists[board == Board::Week ? 1 : 0];
}

void QOR_FunctionFamily::readFamilyInfo(QOR_MsgBuffer& buffer)
{
    familyInfo->readMsgBuffer(buffer);
}

u32 QOR_FunctionFamily::getSelfContribution()
{
    // A closed function reports 0 even when member data is loaded.
    if (!getIsOpened())
        return 0;
    const QOR_FamilyMemberData* self = familyInfo->getSelfData();
    return self ? self->getLeftContribution() : 0;
}

bool QOR_FunctionFamily::checkAssistAvailable() const
{
    return familyInfo->countTitle(u8(Title::Assistant)) < kMaxAssistants;
}

bool QOR_FunctionFamily::checkAdminAvailable() const
{
    return familyInfo->countTitle(u8(Title::Admin)) < kMaxAdmins;
}

// The rank is one more than the number of members with strictly greater power, so equals share a
// rank. Powers 90, 70, 70 and 50 give ranks 1, 2, 2 and 4, and the rank selects the configured
// blessing.
QOR_FamilyBlessData* QOR_FunctionFamily::getBlessBufByRoleID(u32 roleId) const
{
    const QOR_FamilyMemberData* member = familyInfo->getMemberData(roleId);
    if (!member)
        return nullptr;
    const auto& members = familyInfo->getMemberList();
    const auto stronger =
        std::ranges::count_if(members, [&](const auto& other) { return other->getPower() > member->getPower(); });
    return instance<QOR_FamilyConfigure>().getAddBuff(int(1 + stronger));
}

// Erases the first match only and leaves selectBlessID as it is; with no match the list is
// unchanged.
void QOR_FunctionFamily::removeInvalidBlessID()
{
    const auto chosen = std::ranges::find(blessIdList, selectBlessID);
    if (chosen != blessIdList.end())
        blessIdList.erase(chosen);
}

QOR_FamilySellData* QOR_FunctionFamily::getSellById(u16 goodsId) const
{
    return findBy(sellList, &QOR_FamilySellData::getSellID, goodsId);
}

// Red points

bool QOR_FunctionFamily::checkList()
{
    return checkRequestList() || checkPve() || checkSign() || checkHall() || checkShop() || checkBattle();
}

bool QOR_FunctionFamily::checkRequestList() const
{
    // The comparison is numeric: titles numbered up to Admin see the point, higher numbers do not.
    return isJoined() && familyInfo->getSelfTitle() <= u8(Title::Admin) && !requestList.empty();
}

bool QOR_FunctionFamily::checkHall() const
{
    return isJoined() && instance<QOR_RoleData>().getLevel() >= kHallLevel && hallInfo->getLeftBuildTimes() != 0;
}

// Shows the point when the stored day is before today, counted in whole days of server time and
// not in local days as the log is. Stamp 86399 at time 86400 shows it (day 0 before 1); stamp
// 86400 at time 100000 does not (both day 1). The first test covers the fallback of storedStamp,
// which returns the present time for a missing entry.
bool QOR_FunctionFamily::checkDayStamp(u16 buildingLevel, const char* key) const
{
    if (!isJoined() || buildingLevel == 0)
        return false;
    const u32 now = serverTime();
    const u32 stamp = storedStamp(key);
    return stamp == now || stamp / kSecondsPerDay < now / kSecondsPerDay;
}

bool QOR_FunctionFamily::checkPve() const
{
    return checkDayStamp(familyInfo->getPveLv(), kPveStampKey);
}

bool QOR_FunctionFamily::checkShop() const
{
    return checkDayStamp(familyInfo->getShopLv(), kShopStampKey);
}

bool QOR_FunctionFamily::checkSign() const
{
    if (!isJoined() || familyInfo->getSignLv() == 0)
        return false;
    const u32 now = serverTime();
    const QOR_FamilySignInfo& sign = *signInfo;
    // Both ends are exclusive: a window of 100 to 200 allows 101 to 199. With three costs in the
    // list, the point can show after 0, 1 or 2 sign-ins but not after 3.
    return sign.getSignStartTime() < now && now < sign.getSignStopTIme() &&
           sign.getSignTimes() < sign.getRegistCostList().size() && sign.getCanSignTime() < now;
}

bool QOR_FunctionFamily::checkBattle() const
{
    if (needWaitNextBattle())
        return false;
    // Uses the timetable and not the last reported stage, so the point can change when a stage
    // begins without a new battle info reply.
    switch (Stage(stageAt(serverTime()))) {
    case Stage::Fight: return battleInfo->getAttackCount() != 0;
    // Here the player's own participant decides; without one there is nothing to do and no point.
    case Stage::AllIn: {
        const QOR_FamilyBattleRole* self = getSelfBattleInfo();
        return self && self->getActionAbility() != 0;
    }
    default: return false;
    }
}

void QOR_FunctionFamily::savePveTimeStamp()
{
    saveStamp(kPveStampKey);
}

void QOR_FunctionFamily::saveShopTimeStamp()
{
    saveStamp(kShopStampKey);
}

// The guild battle

u8 QOR_FunctionFamily::stageAt(u32 time) const
{
    const auto& starts = stageStartTimes;
    u8 stage = battleInfo->getStage();
    for (u8 b = 0; b + 1 < kStageCount; ++b) {
        if (starts[b] <= time && time < starts[b + 1]) {
            stage = b;
            break;
        }
    }
    // The cycle wraps here: stage 4 ends where stage 0 begins, which the loop over neighbouring
    // stages cannot express.
    if (starts[4] <= time && time < starts[0])
        stage = 4;
    return stage;
}

// The stage as last reported by the server; unlike stageAt, it does not move with the clock.
u8 QOR_FunctionFamily::currentStage() const
{
    return battleInfo->getStage();
}

// Lays the stage starts end to end from the end of the reported stage: first the later stages,
// then from stage 0 round to the reported one. With five stages, stage 2 ending at 1000 and stages
// 3, 4, 0 and 1 lasting 100, 200, 300 and 400, the starts are 1000, 1100, 1300, 1600 and, for
// stage 2 itself, 2000.
void QOR_FunctionFamily::updateBattleStage()
{
    const int stage = currentStage();
    // A stage that the cycle does not have leaves the times as they were.
    if (stage >= kStageCount)
        return;
    u32 next = battleInfo->getNextStageStamp();
    for (int i = stage + 1; i < kStageCount; ++i) {
        stageStartTimes[i] = next;
        next += u32(stageLength(i));
    }
    for (int j = 0; j <= stage; ++j) {
        stageStartTimes[j] = next;
        next += u32(stageLength(j));
    }
}

// Adds the rest of this stage, all later stages and stage 0, after which sign-up opens. With 50
// seconds left, later stages of 100 and 200 and a stage 0 of 300, the answer is 650.
int QOR_FunctionFamily::getNextSignTimeLeft() const
{
    const int stage = currentStage();
    // Both stamps are widened first, because an unsigned difference would wrap once the stage end
    // has passed.
    const int left = int(i64{battleInfo->getNextStageStamp()} - i64{serverTime()});
    if (stage == int(Stage::Result))
        return left;
    if (stage == int(Stage::SignUp))
        return 0;
    int total = left;
    for (int i = stage + 1; i < kStageCount; ++i)
        total += stageLength(i);
    return total + stageLength(0);
}

bool QOR_FunctionFamily::isFamilyBattleJoined() const
{
    return battleInfo->getIsJoined() != 0;
}

// True when the family signed up but has no opponent. During sign-up and matching it is false, as
// an opponent id of 0 means nothing yet.
bool QOR_FunctionFamily::isFamilyBattleMatchNone() const
{
    const auto stage = Stage(currentStage());
    if (stage == Stage::SignUp || stage == Stage::Matching || battleInfo->getSigned() == 0)
        return false;
    return battleInfo->getOppoFamilyId() == 0;
}

// Sign-up is open to everyone, so nobody waits then. Later, an unsigned family, a player who has
// not joined the battle and a family without an opponent all wait.
bool QOR_FunctionFamily::needWaitNextBattle() const
{
    if (Stage(currentStage()) == Stage::SignUp)
        return false;
    if (battleInfo->getSigned() == 0 || !isFamilyBattleJoined())
        return true;
    return isFamilyBattleMatchNone();
}

QOR_FamilyBattleRole* QOR_FunctionFamily::getSelfBattleInfo() const
{
    return findBy(battleInfo->getSelfRoleInfo(), &QOR_FamilyBattleRole::getRoleId,
                  instance<QOR_RoleData>().getRoleID());
}

namespace {

// A side's score is not stored but summed from its participants, so a changed role counts at once;
// an empty side scores 0.
int energyOf(const RefList<QOR_FamilyBattleRole>& side)
{
    int total = 0;
    for (const auto& role : side)
        total += role->getEnergyGet();
    return total;
}

} // namespace

int QOR_FunctionFamily::getSelfFamilyScore() const
{
    return energyOf(battleInfo->getSelfRoleInfo());
}

int QOR_FunctionFamily::getOppoFamilyScore() const
{
    return energyOf(battleInfo->getOppoRoleInfo());
}

// Requests

void QOR_FunctionFamily::cs_family_get_list(u16 first, u16 count)
{
    sendRequest(msg::GetList, first, count);
}

void QOR_FunctionFamily::cs_family_search(std::string_view text)
{
    sendRequest(msg::Search, text);
}

void QOR_FunctionFamily::cs_family_create(std::string_view name, u32 iconId, std::string_view notice)
{
    QOR_SocketRequest request(msg::Create);
    // The optional notice goes last, so leaving it out moves no other field.
    request.getBuffer().writeFields(name, u8{1}, iconId);
    if (!notice.empty())
        request.getBuffer().writeFields(notice);
    sendRequest(std::move(request));
}

void QOR_FunctionFamily::cs_family_request_join(u32 familyId)
{
    // Stored before sending, for the reply handler to know which family to mark.
    pendingJoinFamilyId = familyId;
    sendRequest(msg::RequestJoin, familyId);
}

void QOR_FunctionFamily::cs_family_cancel_join(u32 familyId)
{
    sendRequest(msg::CancelJoin, familyId);
}

void QOR_FunctionFamily::cs_family_agree_join(u32 roleId)
{
    // Ids must enter the queue in the order the requests go out, as dropFrontRequest relies on it.
    pendingRequestRoleIds.push_back(roleId);
    sendRequest(msg::AgreeJoin, roleId);
}

void QOR_FunctionFamily::cs_family_refuse_join(u32 roleId)
{
    pendingRequestRoleIds.push_back(roleId);
    sendRequest(msg::RefuseJoin, roleId);
}

void QOR_FunctionFamily::cs_family_get_info()
{
    sendRequest(msg::GetInfo);
}

void QOR_FunctionFamily::cs_family_kick(u32 roleId)
{
    sendRequest(msg::Kick, roleId);
}

void QOR_FunctionFamily::cs_family_leave()
{
    sendRequest(msg::Leave);
}

void QOR_FunctionFamily::cs_family_change_notice(std::string_view notice)
{
    sendRequest(msg::ChangeNotice, notice);
}

void QOR_FunctionFamily::cs_family_change_icon(u32 iconId)
{
    sendRequest(msg::ChangeNotice, iconId);
}

void QOR_FunctionFamily::cs_family_request_list()
{
    sendRequest(msg::RequestList);
}

void QOR_FunctionFamily::cs_family_del_list()
{
    sendRequest(msg::DelList);
}

void QOR_FunctionFamily::cs_family_up(u32 roleId, Title title)
{
    sendRequest(msg::Up, roleId, title);
}

void QOR_FunctionFamily::cs_family_down(u32 roleId)
{
    sendRequest(msg::Down, roleId);
}

void QOR_FunctionFamily::cs_family_request_board(Board board)
{
    sendRequest(msg::RequestBoard, board);
}

void QOR_FunctionFamily::cs_family_request_log()
{
    sendRequest(msg::RequestLog);
}

void QOR_FunctionFamily::cs_family_hall()
{
    sendRequest(msg::Hall);
}

void QOR_FunctionFamily::cs_family_con(u8 index)
{
    sendRequest(msg::Con, index);
}

void QOR_FunctionFamily::cs_family_build_up(Building building)
{
    sendRequest(msg::BuildUp, building);
}

void QOR_FunctionFamily::cs_family_dungeon()
{
    sendRequest(msg::Dungeon);
}

void QOR_FunctionFamily::cs_family_dungeon_fight()
{
    sendRequest(msg::DungeonFight, selectBlessID);
}

void QOR_FunctionFamily::cs_family_shop()
{
    sendRequest(msg::Shop);
}

void QOR_FunctionFamily::cs_family_buy(u16 goodsId, u32)
{
    // Kept for sc_family_buy, which lowers the purchases left of these goods.
    pendingBuyGoodsId = goodsId;
    sendRequest(msg::Buy, goodsId);
}

void QOR_FunctionFamily::cs_family_sign_info()
{
    sendRequest(msg::SignInfo);
}

void QOR_FunctionFamily::cs_family_sign(u32)
{
    sendRequest(msg::Sign);
}

void QOR_FunctionFamily::cs_family_battle_info()
{
    sendRequest(msg::BattleInfo);
}

void QOR_FunctionFamily::cs_family_battle_sign()
{
    sendRequest(msg::BattleSign);
}

void QOR_FunctionFamily::cs_family_battle_inspect(u32 roleId)
{
    sendRequest(msg::BattleInspect, roleId);
}

void QOR_FunctionFamily::cs_family_battle_attack(u32 roleId)
{
    sendRequest(msg::BattleAttack, roleId);
}

void QOR_FunctionFamily::cs_family_battle_allin(u32 roleId)
{
    sendRequest(msg::BattleAllin, roleId);
}

void QOR_FunctionFamily::cs_family_battle_log()
{
    sendRequest(msg::BattleLog);
}

void QOR_FunctionFamily::cs_family_battle_replay(u64 replayId)
{
    sendRequest(msg::BattleReplay, replayId);
}

void QOR_FunctionFamily::cs_family_battle_show()
{
    sendRequest(msg::BattleShow);
}

// Windows

RefPtr<engine::Node> QOR_FunctionFamily::createMainWindow(const std::any&)
{
    // Decided by the cached family info at the moment of opening.
    if (!isJoined())
        return createFamilyJoinLayer();
    return makeWindow<QOR_LayerFamilyMain>();
}

RefPtr<engine::Node> QOR_FunctionFamily::createFamilyJoinLayer()
{
    return makeWindow<QOR_LayerFamilyJoin>();
}

RefPtr<engine::Node> QOR_FunctionFamily::createFamilyCreateLayer()
{
    return makeWindow<QOR_LayerFamilyCreate>();
}

RefPtr<engine::Node> QOR_FunctionFamily::createFamilyListLayer()
{
    return makeWindow<QOR_LayerFamilyList>();
}

RefPtr<engine::Node> QOR_FunctionFamily::createFamilyMemberLayer()
{
    const auto window = makeWindow<QOR_LayerFamilyMemberList>();
    if (window)
        window->setData(QOR_LayerFamilyMemberList::kMembers, familyInfo->getMemberList(), familyInfo->getSelfTitle());
    return window;
}

// Reuses the member window in its requests mode; the player's title goes along in both modes. A
// window that could not be made is returned as null, without data.
RefPtr<engine::Node> QOR_FunctionFamily::createFamilyRequestLayer()
{
    const auto window = makeWindow<QOR_LayerFamilyMemberList>();
    if (window)
        window->setData(QOR_LayerFamilyMemberList::kRequests, requestList, familyInfo->getSelfTitle());
    return window;
}

RefPtr<engine::Node> QOR_FunctionFamily::createEntrance()
{
    return makeWindow<QOR_FamilyEntrance>();
}

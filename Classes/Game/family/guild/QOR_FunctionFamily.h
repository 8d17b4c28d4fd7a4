#pragma once

#include "Game/core/function/QOR_Function.h"
#include "Game/family/guild/GuildIds.h"
#include "Game/family/guild/QOR_FamilyBattleInfo.h"
#include "Game/family/guild/QOR_FamilyBoardData.h"
#include "Game/family/guild/QOR_FamilyBuyLog.h"
#include "Game/family/guild/QOR_FamilyHallInfo.h"
#include "Game/family/guild/QOR_FamilyInfoData.h"
#include "Game/family/guild/QOR_FamilyLogData.h"
#include "Game/family/guild/QOR_FamilyRequestData.h"
#include "Game/family/guild/QOR_FamilySellData.h"
#include "Game/family/guild/QOR_FamilySignInfo.h"
#include "Game/family/guild/QOR_FamilySummaryData.h"

#include <array>
#include <deque>

class QOR_FamilyBlessData;

/// The guild, which the game calls the family: the player's own family and its members, the requests to join it,
/// the lists of other families, the buildings, the boards and the log, and the guild battle. It sends every request
/// of the guild and hears every reply before the windows do.
class QOR_FunctionFamily : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Family;
    static constexpr const char* kPveStampKey = "FamilyPveTimeStamp";
    static constexpr const char* kShopStampKey = "FamilyShopTimeStamp";

    QOR_FunctionFamily();

    void onLoading() override;
    /// The join window for a player in no family, else the guild home.
    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    bool checkList() override;

    RefPtr<engine::Node> createFamilyJoinLayer();
    RefPtr<engine::Node> createFamilyCreateLayer();
    RefPtr<engine::Node> createFamilyListLayer();
    /// The member list, and the same window with the requests to join.
    RefPtr<engine::Node> createFamilyMemberLayer();
    RefPtr<engine::Node> createFamilyRequestLayer();

    // The state

    /// Always there; its family id is 0 while the player is in no family.
    QOR_FamilyInfoData& getFamilyInfo() const { return *familyInfo; }
    bool isJoined() const { return familyInfo->getFamilyID() != 0; }
    QOR_FamilySignInfo& getSignInfo() const { return *signInfo; }
    QOR_FamilyHallInfo& getHallInfo() const { return *hallInfo; }
    QOR_FamilyBattleInfo& getBattleInfo() const { return *battleInfo; }
    /// The families of the last page or search.
    const RefList<QOR_FamilySummaryData>& getSummaryList() const { return summaryList; }
    /// Refilled in place.
    const RefList<QOR_FamilyRequestData>& getRequestList() const { return requestList; }
    const RefList<QOR_FamilyBoardData>& getBoardList(guild::Board board) const;
    /// One list a day, the oldest day first; in each the newest line first.
    const std::vector<RefList<QOR_FamilyLogData>>& getLogGroups() const { return logGroups; }
    /// The oldest first.
    const RefList<QOR_FamilyBattleLog>& getBattleLogList() const { return battleLogList; }
    /// When each stage of the guild battle next begins.
    const std::array<u32, guild::kStageCount>& getStageStartTimes() const { return stageStartTimes; }
    u32 getPendingJoinFamilyId() const { return pendingJoinFamilyId; }

    virtual u32 getShopNextRefreshTime() const { return shopNextRefreshTime; }
    virtual const RefList<QOR_FamilySellData>& getSellList() const { return sellList; }
    virtual const RefList<QOR_FamilyBuyLog>& getBuyLogList() const { return buyLogList; }
    virtual u32 getNowDungeon() const { return nowDungeon; }
    virtual void setNowDungeon(u32 value) { nowDungeon = value; }
    virtual u32 getLastDungeon() const { return lastDungeon; }
    virtual void setLastDungeon(u32 value) { lastDungeon = value; }
    virtual u32 getOpenDungeon() const { return openDungeon; }
    virtual void setOpenDungeon(u32 value) { openDungeon = value; }
    virtual u32 getMaxDungeon() const { return maxDungeon; }
    virtual void setMaxDungeon(u32 value) { maxDungeon = value; }
    virtual u32 getLastMaxDungeon() const { return lastMaxDungeon; }
    virtual void setLastMaxDungeon(u32 value) { lastMaxDungeon = value; }
    virtual u32 getSelectBlessID() const { return selectBlessID; }
    virtual void setSelectBlessID(u32 roleId) { selectBlessID = roleId; }
    /// The members whose blessing may be chosen for the next dungeon fight.
    const std::vector<u32>& getBlessIdList() const { return blessIdList; }
    std::vector<u32>& getBlessIdList() { return blessIdList; }

    // Queries

    /// The player's contribution left to spend; 0 while closed or outside a family.
    u32 getSelfContribution();
    bool checkAssistAvailable() const;
    bool checkAdminAvailable() const;
    /// The blessing that the member grants by the rank of the member's power; null for no such member.
    QOR_FamilyBlessData* getBlessBufByRoleID(u32 roleId) const;
    /// Drops the chosen blessing once from the list.
    void removeInvalidBlessID();
    /// Null when there is none.
    QOR_FamilySellData* getSellById(u16 goodsId) const;
    void readFamilyInfo(QOR_MsgBuffer& buffer);

    // Red points

    bool checkRequestList() const;
    bool checkHall() const;
    bool checkPve() const;
    bool checkShop() const;
    bool checkSign() const;
    bool checkBattle() const;
    /// Clear the dungeon's and the shop's red point until the next day.
    static void savePveTimeStamp();
    static void saveShopTimeStamp();

    // The guild battle

    bool isFamilyBattleJoined() const;
    bool isFamilyBattleMatchNone() const;
    bool needWaitNextBattle() const;
    /// Until sign-up next opens; 0 while it is open. A stale stage end gives a negative time.
    int getNextSignTimeLeft() const;
    void updateBattleStage();
    /// The stage that holds the moment, by the stage times.
    u8 stageAt(u32 time) const;
    /// The player's own participant, or null.
    QOR_FamilyBattleRole* getSelfBattleInfo() const;
    int getSelfFamilyScore() const;
    int getOppoFamilyScore() const;

    // Requests

    static void cs_family_get_list(u16 first, u16 count);
    static void cs_family_search(std::string_view text);
    /// An empty notice is left out.
    static void cs_family_create(std::string_view name, u32 iconId, std::string_view notice);
    void cs_family_request_join(u32 familyId);
    static void cs_family_cancel_join(u32 familyId);
    void cs_family_agree_join(u32 roleId);
    void cs_family_refuse_join(u32 roleId);
    static void cs_family_get_info();
    static void cs_family_kick(u32 roleId);
    static void cs_family_leave();
    static void cs_family_change_notice(std::string_view notice);
    static void cs_family_change_icon(u32 iconId);
    static void cs_family_request_list();
    static void cs_family_del_list();
    static void cs_family_up(u32 roleId, guild::Title title);
    static void cs_family_down(u32 roleId);
    static void cs_family_request_board(guild::Board board);
    static void cs_family_request_log();
    static void cs_family_hall();
    static void cs_family_con(u8 index);
    static void cs_family_build_up(guild::Building building);
    static void cs_family_dungeon();
    void cs_family_dungeon_fight();
    static void cs_family_shop();
    /// The count is the buyer's choice, which the server does not ask for.
    void cs_family_buy(u16 goodsId, u32 count);
    static void cs_family_sign_info();
    /// The cost is what the window shows; it is not sent.
    static void cs_family_sign(u32 cost);
    static void cs_family_battle_info();
    static void cs_family_battle_sign();
    static void cs_family_battle_inspect(u32 roleId);
    static void cs_family_battle_attack(u32 roleId);
    static void cs_family_battle_allin(u32 roleId);
    static void cs_family_battle_log();
    static void cs_family_battle_replay(u64 replayId);
    static void cs_family_battle_show();

private:
    void sc_nothing();
    void sc_family_hall(QOR_MsgBuffer& reply);
    void sc_family_sign_info(QOR_MsgBuffer& reply);
    void sc_family_get_list(QOR_MsgBuffer& reply);
    void sc_family_search(QOR_MsgBuffer& reply);
    void sc_family_create(QOR_MsgBuffer& reply);
    void sc_family_request_join(QOR_MsgBuffer& reply);
    void sc_family_agree_join(QOR_MsgBuffer& reply);
    void sc_family_refuse_join(QOR_MsgBuffer& reply);
    void sc_family_get_info(QOR_MsgBuffer& reply);
    /// Kicked and left alike.
    void sc_family_removed(QOR_MsgBuffer& reply);
    void sc_family_change_notice(QOR_MsgBuffer& reply);
    void sc_family_change_icon(QOR_MsgBuffer& reply);
    void sc_family_request_list(QOR_MsgBuffer& reply);
    void sc_family_del_list(QOR_MsgBuffer& reply);
    void sc_family_new_requests(QOR_MsgBuffer& reply);
    void sc_family_up(QOR_MsgBuffer& reply);
    void sc_family_down(QOR_MsgBuffer& reply);
    void sc_family_member_changed(QOR_MsgBuffer& reply);
    void sc_family_request_board(QOR_MsgBuffer& reply);
    void sc_family_request_log(QOR_MsgBuffer& reply);
    void sc_family_con(const guild::ConReply& reply);
    void sc_family_build_up(QOR_MsgBuffer& reply);
    void sc_family_left_contribution(QOR_MsgBuffer& reply);
    void sc_family_dungeon(QOR_MsgBuffer& reply);
    void sc_family_dungeon_fight(QOR_MsgBuffer& reply);
    void sc_family_shop(QOR_MsgBuffer& reply);
    void sc_family_buy(QOR_MsgBuffer& reply);
    void sc_family_sign(QOR_MsgBuffer& reply);
    void sc_family_battle_info(QOR_MsgBuffer& reply);
    void sc_family_battle_role_changed(QOR_MsgBuffer& reply);
    void sc_family_battle_sign(QOR_MsgBuffer& reply);
    void sc_family_battle_inspect(const guild::BattleTargetReply& reply);
    void sc_family_battle_attack(const guild::BattleTargetReply& reply);
    void sc_family_battle_allin(QOR_MsgBuffer& reply);
    void sc_family_battle_log(QOR_MsgBuffer& reply);

    /// Resolves the oldest accept or refuse in flight.
    void dropFrontRequest();
    bool checkDayStamp(u16 buildingLevel, const char* key) const;
    u8 currentStage() const;

    RefPtr<QOR_FamilyInfoData> familyInfo = make<QOR_FamilyInfoData>();
    RefPtr<QOR_FamilySignInfo> signInfo = make<QOR_FamilySignInfo>();
    RefPtr<QOR_FamilyHallInfo> hallInfo = make<QOR_FamilyHallInfo>();
    RefPtr<QOR_FamilyBattleInfo> battleInfo = make<QOR_FamilyBattleInfo>();
    RefList<QOR_FamilySummaryData> summaryList;
    RefList<QOR_FamilyRequestData> requestList;
    std::array<RefList<QOR_FamilyBoardData>, 2> boardLists;
    std::vector<RefList<QOR_FamilyLogData>> logGroups;
    RefList<QOR_FamilyBattleLog> battleLogList;
    std::array<u32, guild::kStageCount> stageStartTimes{};
    u32 shopNextRefreshTime = 0;
    RefList<QOR_FamilySellData> sellList;
    RefList<QOR_FamilyBuyLog> buyLogList;
    u32 nowDungeon = 0;
    u32 lastDungeon = 0;
    u32 openDungeon = 0;
    u32 maxDungeon = 0;
    u32 lastMaxDungeon = 0;
    std::vector<u32> blessIdList;
    u32 selectBlessID = 0;
    u32 pendingJoinFamilyId = 0;
    u16 pendingBuyGoodsId = 0;
    std::deque<u32> pendingRequestRoleIds;
};

/*
 * Offers the last known state of the world boss through getters, sends its requests and builds its
 * windows. Server messages enter by the private recv methods and replace members, while the public
 * setters let a caller change a value locally without a message. The requests are static and need
 * no instance, but their replies do, since the constructor registers the handlers. A getter called
 * before the first reply returns the default given below.
 */
#pragma once

#include "Game/arena/boss/BossIds.h"
#include "Game/arena/boss/QOR_PlayerBattleInfo.h"
#include "Game/arena/boss/QOR_PreBattleRecord.h"
#include "Game/core/function/QOR_Function.h"
#include "Game/social/mail/QOR_MailReward.h"

/// The world boss: whether it is out, its HP, the buffs bought, the player's damage, rank and reborn time, the
/// damage ranking and the rewards.
class QOR_FunctionWorldBoss : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::WorldBoss;

    QOR_FunctionWorldBoss();
    ~QOR_FunctionWorldBoss() override;

    /// Null while there is none.
    static QOR_FunctionWorldBoss* getInstance();

    void onLoading() override;
    void onDestroy() override;
    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    /// While the boss is out.
    bool checkList() override { return m_open; }

    // This and the next two build a new window on each call, from the lists held at that moment.
    RefPtr<engine::Node> createDamageRank();
    RefPtr<engine::Node> createRewardView();
    RefPtr<engine::Node> createRankView();

    // The same flag that checkList returns, set by the open reply and by a pushed function state.
    bool getIsUnderWay() const { return m_open; }
    void setIsOpen(bool open) { m_open = open; }
    // Accessors that name neither Self nor Family, such as this one and getBuffNum, concern
    // BuffKind::Plain.
    bool getIsBuffed() const { return m_plainBuffed; }
    void setIsBuffed(bool buffed) { m_plainBuffed = buffed; }
    bool getIsSelfBuffed() const { return m_selfBuffed; }
    void setIsSelfBuffed(bool buffed) { m_selfBuffed = buffed; }
    bool getIsFamilyBuffed() const { return m_familyBuffed; }
    void setIsFamilyBuffed(bool buffed) { m_familyBuffed = buffed; }
    /// Whether that kind is bought; false for an unknown kind.
    bool isBuffed(boss::BuffKind kind) const;
    // The bonus of that kind; 0 for an unknown kind, and also before any number has arrived.
    u16 buffNumber(boss::BuffKind kind) const;
    // Switched off by recvStopped when the boss stops.
    bool getIsAutoPlay() const { return m_autoPlay; }
    void setIsAutoPlay(bool autoPlay) { m_autoPlay = autoPlay; }
    // Comes with the open reply. getBossMaxHp comes with the damage ranking instead and is the
    // base of the shares shown there, so the two can differ between messages.
    u64 getMaxHp() const { return m_maxHp; }
    /// The boss's level.
    u16 getRank() const { return m_rank; }
    u16 getBuffNum() const { return m_plainNumber; }
    void setBuffNum(u16 number) { m_plainNumber = number; }
    u16 getSelfBuffNum() const { return m_selfNumber; }
    void setSelfBuffNum(u16 number) { m_selfNumber = number; }
    u16 getFamilyBuffNum() const { return m_familyNumber; }
    void setFamilyBuffNum(u16 number) { m_familyNumber = number; }
    /// The server time at which the next boss comes out.
    u32 getBeginTime() const { return m_beginTime; }
    // Equal to getMaxHp after an open reply that says no boss is out.
    u64 getCurHp() const { return m_curHp; }
    u64 getCurHarm() const { return m_curHarm; }
    void setCurHarm(u64 harm) { m_curHarm = harm; }
    u32 getCurRank() const { return m_curRank; }
    /// The server time until which the player waits to fight again.
    u32 getRebornTime() const { return m_rebornTime; }
    void setRebornTime(u32 time) { m_rebornTime = time; }
    u64 getBossMaxHp() const { return m_bossMaxHp; }
    // Refers to the live list, whose entries recvCurrentInfo replaces; don't hold on to an
    // element's address across messages.
    const RefList<QOR_PlayerBattleInfo>& getDamageList() const { return m_damageList; }
    // In the order set by recvRewards: one reward, the list, then the two final ones.
    const RefList<QOR_MailReward>& getRewardList() const { return m_rewards; }
    const QOR_PreBattleRecord& getPreviousRecord() const { return *m_previous; }

    static void send_rocketteam_open();
    static void send_rocketteam_buff(u8 option, boss::BuffKind kind);
    static void send_rocketteam_last_info();
    static void send_worldboss_reward_info();
    static void send_rocketteam_cur_info();
    static void send_rocketteam_fight();
    static void send_rocketteam_reborn();
    static void send_rocketteam_open_time();

private:
    void recvOpenInfo(QOR_MsgBuffer& buffer);
    void recvBuffResult(const boss::BuffReply& reply);
    void recvOwnState(QOR_MsgBuffer& buffer);
    void recvPreviousRecord(QOR_MsgBuffer& buffer);
    void recvPreviousResult(QOR_MsgBuffer& buffer);
    void recvHp(QOR_MsgBuffer& buffer);
    void recvStopped();
    void recvRankSync(QOR_MsgBuffer& buffer);
    void recvReborn(const boss::RebornReply& reply);
    void recvRewards(QOR_MsgBuffer& buffer);
    void recvCurrentInfo(QOR_MsgBuffer& buffer);
    void recvBuffNumber(const boss::BuffNumberReply& reply);
    void recvFunctionState(QOR_MsgBuffer& buffer);

    bool m_autoPlay = false;
    bool m_open = false;
    bool m_plainBuffed = false;
    bool m_selfBuffed = false;
    bool m_familyBuffed = false;
    u64 m_maxHp = 0;
    // The boss's level, whereas m_curRank is the player's place.
    u16 m_rank = 0;
    u16 m_plainNumber = 0;
    u16 m_selfNumber = 0;
    u16 m_familyNumber = 0;
    u32 m_beginTime = 0;
    u64 m_curHp = 0;
    u64 m_curHarm = 0;
    u32 m_curRank = 0;
    // Compared with server time, not the device clock; a successful reborn sets it to the current
    // server time.
    u32 m_rebornTime = 0;
    u64 m_bossMaxHp = 0;
    // Made together with the object, then only cleared or refilled in place, so it can be
    // dereferenced at any time.
    RefPtr<QOR_PreBattleRecord> m_previous = make<QOR_PreBattleRecord>();
    // Holds ranks counted from 1, assigned on arrival.
    RefList<QOR_PlayerBattleInfo> m_damageList;
    RefList<QOR_MailReward> m_rewards;
};

/*
 * Keeps the client's copy of the player's role and hands it out through inline getters, which
 * return whatever was stored last and never wait for the server. The static send functions ask for
 * data, and the private readers take incoming messages and write them into the members. Until a
 * reader has run, a getter gives the member's initial value, so callers must not take zero, empty
 * or false for an answer. The public setters change this copy alone and send nothing. Code
 * elsewhere reaches the shared object through instance, as roleLevel does.
 */
#pragma once

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/net/QOR_MsgDeliver.h"
#include "Game/core/role/RoleIds.h"

#include <array>

/// The player's role as the server last told it: identity, level, currencies and daily counters. Filled at
/// loading and kept current by pushes. Times are in server seconds.
class QOR_RoleData : public QOR_MsgDeliver {
public:
    using Settings = std::array<u8, 9>;

    QOR_RoleData();

    void onLoading() override;

    // Static, so a caller needs no role object to ask. They return nothing: a caller cannot tell
    // from the call whether or when an answer will come.
    static void send_role_info();
    static void send_invite_info();
    static void send_role_setting();
    static void send_role_buy_coin_value();

    u32 getRoleID() const { return m_roleId; }
    // Returned by reference into this object, so the text changes with the next write to the name.
    // Copy it to keep the old one.
    const std::string& getRoleName() const { return m_name; }
    void setRoleName(std::string name) { m_name = std::move(name); }
    // False before the role has been read, too, so it says something about the role only after
    // loading.
    bool getIsMale() const { return m_male; }
    const std::string& getDescription() const { return m_description; }
    u32 getFamilyID() const { return m_familyId; }
    u32 getHead() const { return m_head; }
    void setHead(u32 head) { m_head = head; }
    u8 getTitle() const { return m_title; }
    u64 getCreateRoleTime() const { return m_createRoleTime; }
    u8 getRenameTimes() const { return m_renameTimes; }
    void setRenameTimes(u8 renameTimes) { m_renameTimes = renameTimes; }
    // Zero until the role is read, so a check such as level >= 10 stays closed before loading.
    u16 getLevel() const { return m_level; }
    u64 getExp() const { return m_exp; }

    u32 getCoin() const { return m_coin; }
    u32 getBadge() const { return m_badge; }
    u32 getGold() const { return m_gold; }
    u32 getGoldBonus() const { return m_goldBonus; }
    u32 getGoldUsed() const { return m_goldUsed; }
    u16 getCoinBuyTimes() const { return m_coinBuyTimes; }
    u32 getBuyConinValue() const { return m_coinPrice; }

    u8 getVipLevel() const { return m_vipLevel; }
    u32 getGoldTotalPaid() const { return m_goldTotalPaid; }
    /// One bit for each payment item whose extra reward was taken.
    u32 getPayExtReward() const { return m_payExtReward; }
    u16 getGetFirstPayRewardNum() const { return m_firstPayRewardNum; }
    void setGetFirstPayRewardNum(u16 firstPayRewardNum) { m_firstPayRewardNum = firstPayRewardNum; }

    u16 getEnergy() const { return m_energy; }
    /// The energy before its last change.
    u32 getPreEnergy() const { return m_preEnergy; }
    // Wider than the u8 it is stored in; the maximum can therefore not exceed 255, while the
    // energy itself is a u16.
    u16 getEnergyMax() const { return m_energyMax; }
    u16 getEnergyBuyTimes() const { return m_energyBuyTimes; }
    u32 getNextEnergyTime() const { return m_nextEnergyTime; }

    u8 getDiscoveryTimes() const { return m_discoveryTimes; }
    u32 getPreDiscoveryTimes() const { return m_preDiscoveryTimes; }
    u8 getDiscoveryTimesMax() const { return m_discoveryTimesMax; }
    u16 getDescoveryBuyTimes() const { return m_discoveryBuyTimes; }
    u32 getNextDescoveryTime() const { return m_nextDiscoveryTime; }

    u8 getPvpArenaTimes() const { return m_arenaTimes; }
    u16 getPvpArenaBuyTimes() const { return m_arenaBuyTimes; }
    u32 getNextPvpArenaTime() const { return m_nextArenaTime; }
    u16 getBestPvpRank() const { return m_bestPvpRank; }
    void setBestPvpRank(u16 bestPvpRank) { m_bestPvpRank = bestPvpRank; }

    bool getIsPvpArenaPushOpen() const { return m_arenaPushOpen; }
    bool getIsPushNightMute() const { return m_nightMute; }
    u8 getPub() const { return m_pub; }
    u16 getKeyNumber() const { return m_keyNumber; }
    void setKeyNumber(u16 keyNumber) { m_keyNumber = keyNumber; }

    bool getIsBindWeiBo() const { return m_accountBound; }
    bool getIsInputInviteNumber() const { return m_inviteNumberEntered; }
    u16 getInviteCode() const { return m_inviteCode; }
    const std::string& getInviter() const { return m_inviter; }

    const Settings& getSettings() const { return m_settings; }
    // Kept apart from the array, whose own size() is 9 whatever was received.
    u16 getSttingLength() const { return m_settingsLength; }

private:
    void readRecord(QOR_MsgBuffer& record);
    void readSettings(QOR_MsgBuffer& reply);
    void readPushSwitch(QOR_MsgBuffer& reply);
    /// Reads the message into these members, in their order.
    template <auto... Members>
    void readInto(QOR_MsgBuffer& buffer)
    {
        // The template arguments are pointers to members, and the pack expands in the order they
        // are given: readInto<&QOR_RoleData::m_coin, &QOR_RoleData::m_badge> becomes
        // readFields(m_coin, m_badge). That order has to match the message. Nothing is returned,
        // so a reader that must know whether the fields came calls readFields itself.
        buffer.readFields((this->*Members)...);
    }
    void onInfoReply(QOR_MsgBuffer& buffer);
    void onLevel(QOR_MsgBuffer& buffer);
    void onEnergy(QOR_MsgBuffer& buffer);
    void onDiscoveryTimes(QOR_MsgBuffer& buffer);
    void onMaxima(QOR_MsgBuffer& buffer);
    void onStorePayment(QOR_MsgBuffer& push);
    void onReceiptPayment(QOR_MsgBuffer& push);
    void onChannelPayment(QOR_MsgBuffer& push);
    // A refused purchase leaves the reply's complete flag false and its value and buyTimes at
    // zero. Those two mean something only when complete is set; stored without that check, they
    // would wipe the current count.
    void recv_role_buy_energy(const role::BuyTimesReply& reply);
    void onRoleLevelUp();

    u32 m_roleId = 0;
    std::string m_name;
    bool m_male = false;
    std::string m_description;
    u32 m_familyId = 0;
    u32 m_head = 0;
    u8 m_title = 0;
    u64 m_createRoleTime = 0;
    u8 m_renameTimes = 0;
    u16 m_level = 0;
    u64 m_exp = 0;

    u32 m_coin = 0;
    u32 m_badge = 0;
    u32 m_gold = 0;
    u32 m_goldBonus = 0;
    u32 m_goldUsed = 0;
    u16 m_coinBuyTimes = 0;
    u32 m_coinPrice = 0;

    u8 m_vipLevel = 0;
    u32 m_goldTotalPaid = 0;
    // Room for 32 flags. A value of 5, binary 101, means that the rewards of bits 0 and 2 were
    // taken and the rest were not.
    u32 m_payExtReward = 0;
    u16 m_firstPayRewardNum = 0;

    u16 m_energy = 0;
    // Has to be taken from m_energy before the new amount is written, or both would be equal:
    // going from 40 to 45 leaves 40 here.
    u32 m_preEnergy = 0;
    u8 m_energyMax = 0;
    u16 m_energyBuyTimes = 0;
    u32 m_nextEnergyTime = 0;

    u8 m_discoveryTimes = 0;
    // Follows the same rule as m_preEnergy, for the discovery count.
    u32 m_preDiscoveryTimes = 0;
    u8 m_discoveryTimesMax = 0;
    u16 m_discoveryBuyTimes = 0;
    u32 m_nextDiscoveryTime = 0;

    u8 m_arenaTimes = 0;
    u16 m_arenaBuyTimes = 0;
    u32 m_nextArenaTime = 0;
    u16 m_bestPvpRank = 0;

    // Starts as true, unlike the other flags, so the switch reads as on until something else is
    // stored.
    bool m_arenaPushOpen = true;
    bool m_nightMute = false;
    u8 m_pub = 0;
    u16 m_keyNumber = 0;

    bool m_accountBound = false;
    bool m_inviteNumberEntered = false;
    u16 m_inviteCode = 0;
    std::string m_inviter;

    Settings m_settings{};
    u16 m_settingsLength = 0;
};

#pragma once

#include "Engine/base/Tracked.h"
#include "Game/commerce/recharge/QOR_VipConfig.h"
#include "Game/core/config/QOR_NativeData.h"
#include "Game/core/net/QOR_MsgDeliver.h"
#include "Game/core/role/RoleIds.h"
#include "Game/items/data/QOR_ItemData.h"

namespace engine {
class Node;
}
class QOR_ItemUseData;

/// Sells energy, discovery times and arena times for gold, and keeps the tables behind that: the VIP levels and
/// the daily use limits of the restore items.
class QOR_RechargeSystem : public QOR_MsgDeliver, public QOR_NativeData, public engine::Tracked {
public:
    using RechargeType = role::Purchase;

    QOR_RechargeSystem();

    bool load() override;
    void destroy() override;

    /// What one purchase restores.
    u16 getEnergyRecoveryTimes() const { return m_energyRecovery; }
    u16 getDiscoveryRecoveryTimes() const { return m_discoveryRecovery; }
    u16 getPvpRecoveryTimes() const { return m_pvpRecovery; }
    u16 getCoinRecoveryTimes() const { return m_coinRecovery; }
    /// Null for a level without a row.
    QOR_VipConfig* getVipConfigByLevel(u8 level) const;
    QOR_VipConfig* getCurrentVipConfig() const;

    void readUseItem(const QOR_XmlNode& file, std::string_view path);
    /// False, with both numbers untouched, for an item without a limit.
    bool getLeftTimesByTypeID(u16 templateId, u16& left, u16& max) const;
    u32 getLeftTimesByType(RechargeType kind) const;
    bool updateUseItemTimes(u16 templateId, u8 left);
    /// Whether the item restores that kind and can still be used today.
    bool checkItemType(u16 templateId, RechargeType kind) const;
    /// The restore items of a kind, strongest first, as placeholders that nobody owns.
    static ItemList getTotalItem(RechargeType kind);
    /// Sets `items` to those, with each owned and usable one in its placeholder's stead. False when there is none.
    bool getUsableItem(RechargeType kind, ItemList& items) const;

    /// For a player who has run out: offers the owned restore items in a popup on `parent`, and says so, or else
    /// the purchase.
    bool goRecharge(RechargeType kind, engine::Node* parent);
    void goBuyEnergy();
    void goBuyFishingTimes();
    void goBuyArenaTimes();
    void pay4Energy();
    void pay4Fishing();
    void pay4ArenaTimes();

    static void cs_role_buy_energy();
    static void cs_role_buy_fishing();
    static void cs_role_buy_arena();
    static void cs_role_buy_coin();
    static void enterPayShop();

private:
    void onBuyTimesReply(const role::BuyTimesReply& reply);
    struct Terms;

    Terms energyTerms() const;
    Terms discoveryTerms() const;
    Terms arenaTerms() const;
    u16 dailyLimit(u16 (QOR_VipConfig::*column)() const) const;
    void showOffer(const Terms& terms, TextId wording, void (QOR_RechargeSystem::*confirm)());
    static void pay(const Terms& terms, void (*send)());

    static void sc_role_buy_energy(const role::BuyTimesReply& reply);
    void sc_item_use_info(QOR_MsgBuffer& reply);

    RefList<QOR_ItemUseData> m_useLimits;
    RefList<QOR_VipConfig> m_vipLevels;
    u16 m_energyRecovery = 0;
    u16 m_discoveryRecovery = 0;
    u16 m_pvpRecovery = 0;
    u16 m_coinRecovery = 0;
};

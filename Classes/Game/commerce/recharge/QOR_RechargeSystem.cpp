/*
 * Leads a player who has run out of something to the restore items in the bag or to a purchase
 * with gold. goRecharge prefers the popup of items; otherwise a goBuy method shows an offer, whose
 * confirmation runs the matching pay4 method. That one checks the gold and the day's limit before
 * a request leaves, and onBuyTimesReply words the server's refusals. Offer and payment each work
 * out their terms afresh from the player's counters, the price lists and the VIP table, so load
 * has to come first: without VIP rows every limit is 0.
 */
#include "Game/commerce/recharge/QOR_RechargeSystem.h"

#include "Game/commerce/recharge/QOR_BuyTimesManager.h"
#include "Game/commerce/recharge/QOR_ItemUseData.h"
#include "Game/commerce/recharge/QOR_RechargeLayerMain.h"
#include "Game/commerce/recharge/RechargeIds.h"
#include "Game/commerce/rechargeshop/QOR_FunctionRechargeShop.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Lookup.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/core/window/QOR_ResWindow.h"
#include "Game/items/data/QOR_ItemDataCenter.h"

using namespace recharge;
using role::Purchase;

/// The next purchase of one kind, as things stand now.
struct QOR_RechargeSystem::Terms {
    // Wider than the u16 of the price list, because the discovery offer calculates its price
    // instead of looking it up.
    u32 price;
    u16 amount;
    // Purchases made before this one; the offer therefore shows bought + 1.
    u16 bought;
    /// 0 at a VIP level without a row.
    u16 limit;
    TextId title;
    // The title and text that pay uses when the limit stops the purchase before anything is sent.
    TextId limitTitle;
    TextId limitText;
};

namespace {

constexpr std::size_t kOfferBytes = 199;
constexpr u32 kDiscoveryPriceStep = 10;

struct RestoreItems {
    Purchase kind;
    // This order is kept all the way to the popup, where the first item is the lowest row: for
    // energy, 30011 stands at the bottom and 30009 at the top.
    std::array<u16, 3> templateIds;
    TextId title;
    TextId description;
};

// Coin has no row, so getTotalItem gives an empty list for it and goRecharge cannot open a popup.
constexpr RestoreItems kRestoreItems[] = {
    {Purchase::Energy, {30011, 30010, 30009}, text::RestoreEnergy, text::RestoreEnergyHint},
    {Purchase::DiscoveryTimes, {30014, 30013, 30012}, text::RestoreDiscovery, text::RestoreDiscoveryHint},
    {Purchase::ArenaTimes, {30017, 30016, 30015}, text::RestoreArena, text::RestoreArenaHint},
};

struct Refusal {
    Purchase kind;
    TextId title;
    TextId text;
    TextId atTopVip;
};

// Coin is listed although no goBuy method offers it: cs_role_buy_coin sends the same message as
// the others, and its reply ends up in the same handler.
constexpr Refusal kLimitRefusals[] = {
    {Purchase::Energy, text::RefusedTitle, text::EnergyRefused, text::EnergyRefusedAtTopVip},
    {Purchase::DiscoveryTimes, text::RefusedTitle, text::DiscoveryRefused, text::DiscoveryRefusedAtTopVip},
    {Purchase::ArenaTimes, text::RefusedTitle, text::ArenaRefused, text::ArenaRefusedAtTopVip},
    {Purchase::Coin, text::CoinRefusedTitle, text::CoinRefused, text::CoinRefusedAtTopVip},
};

const QOR_RoleData& player()
{
    return instance<QOR_RoleData>();
}

void suggestPayShop(TextId title, const UiText& reason)
{
    QOR_ResWindow::showMessage(title, reason, text::Recharge, common::text::Cancel, QOR_RechargeSystem::enterPayShop);
}

/// Suggests a higher VIP level while there is one.
void showLimitReached(TextId title, TextId reason, TextId atTopVip)
{
    // At the top level a recharge could not raise the limit, so the player gets a plain message
    // without the way to the shop.
    if (player().getVipLevel() >= kTopVipLevel)
        QOR_ResWindow::showMessage(atTopVip);
    else
        suggestPayShop(title, cutToBytes(getMsg(reason), kOfferBytes));
}

bool showRestorePopup(Purchase kind, ItemList items, Node& parent)
{
    const auto popup = make<QOR_RechargeLayerMain>();
    if (!popup)
        return false;
    // The result of find is dereferenced without a check. This holds because goRecharge comes here
    // only after getUsableItem found an item, which is impossible for a kind without a row. A new
    // caller has to ensure the same.
    const RestoreItems& row = *std::ranges::find(kRestoreItems, kind, &RestoreItems::kind);
    popup->setTitle(row.title);
    popup->setDescription(row.description);
    popup->showRechargeItems(std::move(items), kind);
    parent.addChild(popup);
    return true;
}

} // namespace

QOR_RechargeSystem::QOR_RechargeSystem()
{
    onReply(role::msg::BuyTimesReply, &QOR_RechargeSystem::onBuyTimesReply);
    onReply(item::msg::UsesLeftReply, &QOR_RechargeSystem::sc_item_use_info);
}

bool QOR_RechargeSystem::load()
{
    const auto file = QOR_XmlFile::create("config/vip_limit.xml");
    const auto roots = file.select("rolevip");
    if (roots.empty())
        return false;
    // If the file has several rolevip nodes, the amounts come from the last one. The keys,
    // including the spelling `dicoveryrecovery`, have to match the config file.
    roots.back().read("energyrecovery", m_energyRecovery);
    roots.back().read("dicoveryrecovery", m_discoveryRecovery);
    roots.back().read("pvprecovery", m_pvpRecovery);
    roots.back().read("coinrecovery", m_coinRecovery);
    m_vipLevels = file.readNodesByName<QOR_VipConfig>("rolevip|vip");
    return true;
}

void QOR_RechargeSystem::destroy()
{
    m_vipLevels.clear();
}

void QOR_RechargeSystem::onBuyTimesReply(const role::BuyTimesReply& reply)
{
    // pay raised the loading display. It comes down first and for each result, including those for
    // which no message follows.
    QOR_ResWindow::removeLoading();
    sc_role_buy_energy(reply);
}

QOR_VipConfig* QOR_RechargeSystem::getVipConfigByLevel(u8 level) const
{
    return findBy(m_vipLevels, &QOR_VipConfig::getLevel, level);
}

QOR_VipConfig* QOR_RechargeSystem::getCurrentVipConfig() const
{
    return getVipConfigByLevel(player().getVipLevel());
}

void QOR_RechargeSystem::readUseItem(const QOR_XmlNode& file, std::string_view path)
{
    // Replaces the whole list. Each new row starts with its left count at the maximum, and keeps
    // it until sc_item_use_info brings the server's number.
    m_useLimits = file.readNodesByName<QOR_ItemUseData>(path);
}

bool QOR_RechargeSystem::getLeftTimesByTypeID(u16 templateId, u16& left, u16& max) const
{
    const QOR_ItemUseData* limit = findBy(m_useLimits, &QOR_ItemUseData::getTypeID, templateId);
    if (!limit)
        return false;
    left = limit->getLeftTimes();
    max = limit->getMaxTimes();
    return true;
}

u32 QOR_RechargeSystem::getLeftTimesByType(RechargeType kind) const
{
    // Adds up over all items of the kind: rows with 2, 0 and 5 uses left give 7. Whether the
    // player owns any of these items plays no part.
    u32 left = 0;
    for (const auto& limit : m_useLimits) {
        if (limit->getType() == kind)
            left += limit->getLeftTimes();
    }
    return left;
}

bool QOR_RechargeSystem::updateUseItemTimes(u16 templateId, u8 left)
{
    // An item without a row is not added, only reported with false.
    QOR_ItemUseData* limit = findBy(m_useLimits, &QOR_ItemUseData::getTypeID, templateId);
    if (limit)
        limit->setLeftTimes(left);
    return limit != nullptr;
}

bool QOR_RechargeSystem::checkItemType(u16 templateId, RechargeType kind) const
{
    return std::ranges::any_of(m_useLimits, [&](const auto& limit) {
        return limit->getTypeID() == templateId && limit->getType() == kind && limit->getLeftTimes() != 0;
    });
}

ItemList QOR_RechargeSystem::getTotalItem(RechargeType kind)
{
    const RestoreItems* row = std::ranges::find(kRestoreItems, kind, &RestoreItems::kind);
    if (row == std::end(kRestoreItems))
        return {};
    ItemList placeholders;
    for (const u16 templateId : row->templateIds) {
        // A template for which no item can be created is left out, so the list may be shorter than
        // the row.
        if (auto placeholder = QOR_ItemData::create(templateId, 1, 0))
            placeholders.push_back(std::move(placeholder));
    }
    return placeholders;
}

bool QOR_RechargeSystem::getUsableItem(RechargeType kind, ItemList& items) const
{
    items = getTotalItem(kind);
    bool found = false;
    for (const auto& owned : instance<QOR_ItemDataCenter>().queryItemsByType(ItemType::Usable)) {
        // Example for discovery times: a player who owns 30013 with uses left gets placeholder
        // 30014, the owned 30013 and placeholder 30012, in that order. An owned item whose uses
        // are spent leaves its placeholder standing. With two owned entries of the same template
        // the later one takes the place, so each template keeps a single row.
        const auto place = std::ranges::find(items, owned->getTypeID(), &QOR_ItemData::getTypeID);
        if (place != items.end() && checkItemType(owned->getTypeID(), kind)) {
            *place = owned;
            found = true;
        }
    }
    return found;
}

bool QOR_RechargeSystem::goRecharge(RechargeType kind, engine::Node* parent)
{
    // Without a parent there is nowhere to put the popup, so the bag is not even searched and the
    // purchase is offered at once.
    if (ItemList items; parent && getUsableItem(kind, items))
        return showRestorePopup(kind, std::move(items), *parent);
    if (kind == Purchase::Energy)
        goBuyEnergy();
    else if (kind == Purchase::DiscoveryTimes)
        goBuyFishingTimes();
    else if (kind == Purchase::ArenaTimes)
        goBuyArenaTimes();
    // False means that no popup was opened, not that an offer is on screen: Coin matches no branch
    // and shows nothing, and the goBuy methods may end with a message instead.
    return false;
}

void QOR_RechargeSystem::goBuyEnergy()
{
    // `>=` also covers a player whose energy stands above the maximum.
    if (player().getEnergy() >= player().getEnergyMax())
        return QOR_ResWindow::showMessage(text::EnergyFull);
    const Terms terms = energyTerms();
    // Only energy tests the limit before the offer. Discovery and arena times show their offer
    // regardless and leave that test to pay.
    if (terms.bought >= terms.limit)
        return showLimitReached(text::NoEnergyOfferTitle, text::NoEnergyOffer, text::NoEnergyOfferAtTopVip);
    showOffer(terms, text::EnergyOffer, &QOR_RechargeSystem::pay4Energy);
}

void QOR_RechargeSystem::goBuyFishingTimes()
{
    if (!QOR_SceneMain::getCurrentInstance())
        return;
    // This offer quotes by a fixed rule, which the price list has to follow.
    Terms terms = discoveryTerms();
    // After 3 purchases the quote is (3 + 1) * 10 = 40. It is only displayed: pay4Fishing builds
    // its terms again and checks the gold against the price list.
    terms.price = (terms.bought + 1u) * kDiscoveryPriceStep;
    showOffer(terms, text::DiscoveryOffer, &QOR_RechargeSystem::pay4Fishing);
}

void QOR_RechargeSystem::goBuyArenaTimes()
{
    showOffer(arenaTerms(), text::ArenaOffer, &QOR_RechargeSystem::pay4ArenaTimes);
}

// The terms are worked out again instead of being carried over from the offer, so whatever changed
// while the dialog was open counts. The other two pay4 methods do the same.
void QOR_RechargeSystem::pay4Energy()
{
    pay(energyTerms(), cs_role_buy_energy);
}

void QOR_RechargeSystem::pay4Fishing()
{
    pay(discoveryTerms(), cs_role_buy_fishing);
}

void QOR_RechargeSystem::pay4ArenaTimes()
{
    pay(arenaTerms(), cs_role_buy_arena);
}

// All four purchases use one message and differ only in the kind sent along. The reply names the
// kind too, which is how a single handler can serve them all.
void QOR_RechargeSystem::cs_role_buy_energy()
{
    sendRequest(role::msg::BuyTimes, Purchase::Energy);
}

void QOR_RechargeSystem::cs_role_buy_fishing()
{
    sendRequest(role::msg::BuyTimes, Purchase::DiscoveryTimes);
}

void QOR_RechargeSystem::cs_role_buy_arena()
{
    sendRequest(role::msg::BuyTimes, Purchase::ArenaTimes);
}

void QOR_RechargeSystem::cs_role_buy_coin()
{
    sendRequest(role::msg::BuyTimes, Purchase::Coin);
}

void QOR_RechargeSystem::enterPayShop()
{
    QOR_FunctionRechargeShop::enterOverCurrent();
}

QOR_RechargeSystem::Terms QOR_RechargeSystem::energyTerms() const
{
    const u16 bought = player().getEnergyBuyTimes();
    return {.price = instance<QOR_BuyTimesManager>().getEnergyNeedGlod(bought),
            .amount = m_energyRecovery,
            .bought = bought,
            .limit = dailyLimit(&QOR_VipConfig::getEnergyBuyMax),
            .title = text::BuyEnergy,
            .limitTitle = text::RefusedTitle,
            .limitText = text::EnergyRefused};
}

QOR_RechargeSystem::Terms QOR_RechargeSystem::discoveryTerms() const
{
    const u16 bought = player().getDescoveryBuyTimes();
    return {.price = instance<QOR_BuyTimesManager>().getFishingNeedGlod(bought),
            .amount = m_discoveryRecovery,
            .bought = bought,
            .limit = dailyLimit(&QOR_VipConfig::getDiscoveryBuyMax),
            .title = text::BuyDiscovery,
            .limitTitle = text::LimitTitle,
            .limitText = text::DiscoveryLimit};
}

QOR_RechargeSystem::Terms QOR_RechargeSystem::arenaTerms() const
{
    const u16 bought = player().getPvpArenaBuyTimes();
    return {.price = instance<QOR_BuyTimesManager>().getPvpNeedGlod(bought),
            .amount = m_pvpRecovery,
            .bought = bought,
            .limit = dailyLimit(&QOR_VipConfig::getPvpBuyMax),
            .title = text::BuyArena,
            .limitTitle = text::LimitTitle,
            .limitText = text::ArenaLimit};
}

// Calls the given getter on the row of the player's VIP level. Without a row the limit is 0, and
// since no count is below 0, pay then refuses each purchase.
u16 QOR_RechargeSystem::dailyLimit(u16 (QOR_VipConfig::*column)() const) const
{
    const QOR_VipConfig* vip = getCurrentVipConfig();
    return vip ? (vip->*column)() : 0;
}

void QOR_RechargeSystem::showOffer(const Terms& terms, TextId wording, void (QOR_RechargeSystem::*confirm)())
{
    // The wording has to take its values in this order. A price of 20, an amount of 50, 2
    // purchases made and a limit of 5 fill in 20, 50, 3 and 5.
    const std::string offer = fillMsg(wording, terms.price, terms.amount, terms.bought + 1, terms.limit);
    // The confirmation runs after this call has returned, so it captures the method pointer by
    // value and leaves out `terms`, which is only a reference.
    QOR_ResWindow::showMessage(terms.title, cutToBytes(offer, kOfferBytes), common::text::Ok, common::text::Cancel,
                               guarded([this, confirm] { (this->*confirm)(); }));
}

void QOR_RechargeSystem::pay(const Terms& terms, void (*send)())
{
    // Both kinds of gold count together, added in 64 bits: 30 gold and 15 bonus gold cover a price
    // of 45 but not 46. This test comes before the limit, so a player who fails both is told about
    // the gold.
    if (terms.price > u64(player().getGold()) + player().getGoldBonus())
        return suggestPayShop(terms.title, text::NoGold);
    if (terms.bought >= terms.limit)
        return suggestPayShop(terms.limitTitle, terms.limitText);
    // Raised only when a request really goes out, because the reply is what takes it down; both
    // refusals above return before it.
    QOR_ResWindow::showLoading();
    send();
}

void QOR_RechargeSystem::sc_role_buy_energy(const role::BuyTimesReply& reply)
{
    using role::BuyResult;
    // May be the end of the table for a kind without a row, so it is compared with the end before
    // it is used. NoGold and NotNow have the same text for each kind and do not need it.
    const Refusal* refusal = std::ranges::find(kLimitRefusals, reply.kind, &Refusal::kind);
    if (reply.result == BuyResult::NoGold)
        suggestPayShop(text::RefusedTitle, text::NoGold);
    else if (reply.result == BuyResult::LimitReached && refusal != std::end(kLimitRefusals))
        showLimitReached(refusal->title, refusal->text, refusal->atTopVip);
    else if (reply.result == BuyResult::NotNow)
        QOR_ResWindow::showMessage(text::NotNow);
}

// Each entry pairs a template id with its remaining uses. An entry that cannot be read is passed
// over, and one for an item without a limit row changes nothing.
void QOR_RechargeSystem::sc_item_use_info(QOR_MsgBuffer& reply)
{
    reply.forEach([&] {
        u16 templateId = 0;
        if (u8 left = 0; reply.readFields(templateId, left))
            updateUseItemTimes(templateId, left);
    });
}

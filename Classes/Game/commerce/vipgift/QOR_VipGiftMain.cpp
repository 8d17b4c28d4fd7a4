/*
 * Runs the VIP gift window: the daily reward panel, the VIP progress and a table of packs. Opening
 * it gathers into m_packs those with purchases left and a VIP limit within reach, then builds the
 * panel and the table. A buy tap goes from the cell to onBuyGift, which checks what it can before
 * asking the shop; recvShopBuy shows the result and updates the list. A claim goes through
 * getDailyRewardClicked to recvDailyVipDraw. Both requests raise a loading cover, which the reply
 * handler has to remove.
 */
#include "Game/commerce/vipgift/QOR_VipGiftMain.h"

#include "Game/commerce/rechargeshop/QOR_FunctionRechargeShop.h"
#include "Game/commerce/rechargeshop/QOR_VipLayerDescription.h"
#include "Game/commerce/rechargeshop/VipProgress.h"
#include "Game/commerce/shop/QOR_FunctionShop.h"
#include "Game/commerce/shop/QOR_ShopTemplateData.h"
#include "Game/commerce/vipgift/QOR_FunctionVipGift.h"
#include "Game/commerce/vipgift/QOR_NodeVipDailyReward.h"
#include "Game/commerce/vipgift/QOR_NodeVipGift.h"
#include "Game/commerce/vipgift/VipGiftIds.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/core/role/QOR_RoleData.h"

#include <algorithm>

using namespace vipgift;

namespace {

// The shop's reply can still name a shortage or a limit that onBuyGift tests beforehand, so those
// results have texts here too.
constexpr ResultText kPurchaseTexts[] = {
    {int(shop::BuyResult::Bought), text::Bought},
    {int(shop::BuyResult::NoGold), shop::text::NoGold},
    {int(shop::BuyResult::NoCoin), shop::text::NoCoin},
    {int(shop::BuyResult::NoBadge), shop::text::NoBadge},
    {int(shop::BuyResult::NotOnSale), shop::text::NotOnSale},
    {int(shop::BuyResult::VipTooLow), text::LevelTooLow},
    {int(shop::BuyResult::RankTooLow), shop::text::RankTooLow},
};

// Claimed is absent because recvDailyVipDraw answers it with the reward window instead of a text.
constexpr ResultText kDrawTexts[] = {
    {int(DrawResult::AlreadyClaimed), text::AlreadyClaimed},
    {int(DrawResult::NotVip), text::NotVip},
};

int vipLevel()
{
    return instance<QOR_RoleData>().getVipLevel();
}

bool soldOut(const QOR_ShopGoodsTemplate& pack)
{
    return pack.getRealBuyNum() >= pack.getBuyNum();
}

// True when the pack lies more than kPreviewLevels above the player. Were that constant 2, a VIP 3
// player would see limits up to 5 and not 6.
bool outOfSight(const QOR_ShopGoodsTemplate& pack)
{
    return pack.getVipLimit() - kPreviewLevels > vipLevel();
}

} // namespace

QOR_VipGiftMain::QOR_VipGiftMain() : FeatureWindow("res/vip_gift_layer_main.ccbi")
{
    QOR_BIND(m_pNodeDailyVipReward, m_pNodeContainer, m_pLableVipInfo, m_pLableTitle, m_pNodeVip, m_pNodeProgressbar,
             m_pNodeVipLevelStatus, m_pNodeMaxVipLevel, m_pLabelCurrentVipLevel, m_pLabelNextLevelNeed,
             m_pLabelNextVipLevel);
    QOR_TAP(onCloseClicked, onRechargedClicked);
    bindTap("onCheckVipRightClicked", [this] { onVipClicked(); });
    setHeaderVisible(false);
    onReply(msg::InfoReply, &QOR_VipGiftMain::dirtyWindow);
    onReply(msg::DrawReply, &QOR_VipGiftMain::recvDailyVipDraw);
    onReply(shop::msg::BuyReply, &QOR_VipGiftMain::recvShopBuy);
}

void QOR_VipGiftMain::onFinishedInitialize()
{
    // Emptied first, so that running this again does not list a pack twice.
    m_packs.clear();
    if (const QOR_ShopTemplate* shop = instance<QOR_ShopTemplateData>().getShopTemplete(shop::kVipGiftShop)) {
        for (const RefPtr<QOR_ShopGoodsTemplate>& pack : shop->getGoods()) {
            // The same test as neither soldOut nor outOfSight, which resetData uses to drop packs;
            // change them together.
            if (pack->getRealBuyNum() < pack->getBuyNum() && vipLevel() >= pack->getVipLimit() - kPreviewLevels)
                m_packs.push_back(pack);
        }
    }

    const auto daily = make<QOR_NodeVipDailyReward>();
    if (daily) {
        daily->setCanGet(controller().getReceived());
        daily->setRewardData(controller().GetRewards());
        daily->setReceiveCallback(guarded([this] { getDailyRewardClicked(); }));
        // The tag is how recvDailyVipDraw finds this panel again, as no member keeps it.
        m_pNodeDailyVipReward->addChild(daily, 0, kDailyNodeTag);
    }

    // The unit size and the cell factory are set before addTableView is given the source.
    m_source.setUnitSize(QOR_NodeVipGift::getUnitSize());
    m_source.setCreateUnit([this](const RefPtr<QOR_ShopGoodsTemplate>& pack, int) { return createVipGiftNode(pack); });
    m_source.setReverse(true);
    NSGameHelper::adjustScrollNode(m_pNodeContainer);
    m_table = addTableView(*m_pNodeContainer, m_source);
    onResetWnd();
}

RefPtr<Node> QOR_VipGiftMain::createVipGiftNode(const RefPtr<QOR_ShopGoodsTemplate>& pack)
{
    const auto cell = make<QOR_NodeVipGift>();
    // The table still gets a node, an empty one, when the cell cannot be made.
    if (!cell)
        return make<Node>();
    cell->setData(pack);
    cell->setBuyCallback(guarded([this](u16 goodsId) { onBuyGift(goodsId); }));
    return cell;
}

void QOR_VipGiftMain::onResetWnd()
{
    // Hands the six progress widgets to a temporary helper that fills them in show, so nothing of
    // it is kept between redraws.
    VipProgress{m_pLabelCurrentVipLevel, m_pLabelNextLevelNeed, m_pLabelNextVipLevel,
                m_pNodeProgressbar,      m_pNodeVipLevelStatus, m_pNodeMaxVipLevel}
        .show(/*needBothRows=*/true);
}

void QOR_VipGiftMain::onBuyGift(u16 goodsId)
{
    // Purchases are booked on the shop's own copy of the pack.
    const QOR_ShopGoodsTemplate* pack =
        instance<QOR_ShopTemplateData>().getShopGoodsItemInShop(shop::kVipGiftShop, goodsId);
    if (!pack)
        return;
    const QOR_RoleData& role = instance<QOR_RoleData>();
    // A pack marked kNoLimit skips the count; otherwise 2 bought of 2 stops here. The first check
    // that fails gives the message, so stock comes before gold and gold before VIP level.
    if (pack->getBuyNum() != shop::kNoLimit && pack->getRealBuyNum() >= pack->getBuyNum())
        return showMessage(text::SoldOut);
    // Gold and bonus gold both count: 30 and 80 cover a price of 100. The sum is widened to 64
    // bits so that it cannot wrap at 32, and a negative price is raised to 0 because the unsigned
    // cast would make it huge.
    if (u64{role.getGold()} + role.getGoldBonus() < u64(std::max(pack->getPrice(), 0)))
        return showMessage(shop::text::NoGold);
    if (vipLevel() < pack->getVipLimit())
        return showMessage(shop::text::VipTooLow);
    QOR_FunctionShop* shops = QOR_FunctionShop::getInstance();
    if (!shops)
        return;
    // Raised after the last early return, since recvShopBuy removes the cover and a tap that sends
    // nothing would get no reply.
    showLoading();
    shops->SendShopBuy(shop::kVipGiftShop, goodsId, 1);
}

void QOR_VipGiftMain::onCloseClicked()
{
    enterFunction(FunctionType::Home);
}

void QOR_VipGiftMain::onRechargedClicked()
{
    QOR_FunctionRechargeShop::enterOverCurrent();
}

void QOR_VipGiftMain::onVipClicked()
{
    QOR_VipLayerDescription::show();
}

void QOR_VipGiftMain::getDailyRewardClicked()
{
    // getReceived is true while the reward can be claimed, so this stops a tap when there is
    // nothing to claim.
    if (!controller().getReceived())
        return;
    showLoading();
    QOR_FunctionVipGift::sendDailyVipDraw();
}

void QOR_VipGiftMain::recvDailyVipDraw(const DrawReply& reply)
{
    removeLoading();
    const DrawResult result = reply.result;
    // The reply carries just a result here, so the items shown are those the controller already
    // holds for the day.
    if (result == DrawResult::Claimed)
        pushWindow(QOR_LayerIconRewardMore::create(controller().GetRewards()));
    else
        showResult(result, kDrawTexts);
    // The cast gives null if the panel was never made. Otherwise its button follows the
    // controller's claim flag.
    if (auto* daily = dynamic_cast<QOR_NodeVipDailyReward*>(m_pNodeDailyVipReward->childByTag(kDailyNodeTag)))
        daily->setCanGet(controller().getReceived());
}

void QOR_VipGiftMain::recvShopBuy(const shop::BuyReply& reply)
{
    removeLoading();
    showResult(reply.result, kPurchaseTexts);
    resetData();
}

void QOR_VipGiftMain::resetData()
{
    // Finds the first pack that no longer belongs in the list, so one call removes at most one.
    const auto gone =
        std::ranges::find_if(m_packs, [](const auto& pack) { return soldOut(*pack) || outOfSight(*pack); });
    // Erasing at end() is undefined, hence the test. The table is reloaded either way, so the
    // cells are drawn again after a purchase that leaves stock.
    if (gone != m_packs.end())
        m_packs.erase(gone);
    m_table->reload();
}

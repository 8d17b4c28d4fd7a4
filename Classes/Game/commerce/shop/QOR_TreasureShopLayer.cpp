/*
 * Runs the treasure shop's page: it builds the slot nodes from the controller's offer, keeps two
 * countdowns moving and sends purchases and refreshes. Taps put up the loading overlay and send a
 * request; the reply handlers take the overlay down and, on success, rebuild the page from the
 * offer through onResetWnd. That method is the one place where slots are created, so a change to
 * the offer shows only after it has run. The clocks read the offer afresh on each tick.
 */
#include "Game/commerce/shop/QOR_TreasureShopLayer.h"

#include "Game/commerce/shop/QOR_FunctionShop.h"
#include "Game/commerce/shop/QOR_FunctionTreasureShop.h"
#include "Game/core/helper/Times.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/items/data/ItemIds.h"
#include "Game/items/data/QOR_ItemDataCenter.h"

#include <algorithm>

using namespace shop;

namespace {

constexpr float kSideMargin = 30;
constexpr float kRows = 3;
constexpr float kReservedHeight = 120;

constexpr ResultText kTreasureTexts[] = {
    {int(TreasureResult::Done), text::Bought},
    {int(TreasureResult::AlreadyBought), text::TreasureTaken},
    {int(TreasureResult::NoSuchSlot), text::NoSuchTreasure},
    {int(TreasureResult::NoCoin), text::NoCoin},
    {int(TreasureResult::NoGold), text::NoGold},
    {int(TreasureResult::NoBadge), text::NoBadge},
};

u32 tokensOwned()
{
    return instance<QOR_ItemDataCenter>().getItemCountByTid(ItemType(kTokenItemType), kRefreshToken);
}

/// A clock that has run out shows 0.
i64 secondsUntil(u32 time)
{
    // Both times are widened to signed 64 bits before the subtraction, so a moment already past
    // gives a negative number that the clamp turns into 0. Subtracting as u32 would wrap: 100 -
    // 101 would become over four billion seconds.
    return std::max<i64>(i64{time} - i64{serverTime()}, 0);
}

} // namespace

QOR_TreasureShopLayer::QOR_TreasureShopLayer() : FeatureWindow("res/shop_layer_advance.ccbi")
{
    QOR_BIND(m_pPromotionsNode, m_pTimeTtf, m_pNameTtf, m_pNextRefreshTimeTtf, m_pRefreshTimeTtf, m_pFreshCount);
    QOR_TAP(onQuickFreeClick);
    m_process.buyTreasure = guarded([this](QOR_Treasure& treasure) { BuyTreasure(treasure); });
    onReply(msg::TreasureRefreshReply, &QOR_TreasureShopLayer::onRefresh);
    onReply(msg::TreasureBuyReply, &QOR_TreasureShopLayer::onBuy);
    onReply(msg::TreasureOffer, &QOR_TreasureShopLayer::onNewOffer);
}

void QOR_TreasureShopLayer::onFinishedInitialize()
{
    startTimer(&QOR_TreasureShopLayer::updateClocks, Timing::everyFrame());
    onResetWnd();
}

void QOR_TreasureShopLayer::onResetWnd()
{
    const QOR_TreasureShopData& offer = controller().getTreasureShopData();
    const RefList<QOR_Treasure> treasures = offer.getTreasures();
    // The exchange empties m_slots first and hands the old nodes to the loop, which keeps them
    // alive while they are detached. New slots then go into an empty list.
    for (const RefPtr<QOR_ShopNodeGoods>& slot : std::exchange(m_slots, {}))
        slot->removeFromParent();

    const Size unit = QOR_ShopNodeGoods::getUnitSize();
    const QOR_FunctionShop* shops = QOR_FunctionShop::getInstance();
    const float top = shops ? shops->getTopPosition().y : size().height;
    const float height = shops ? float(shops->getContainerHeight()) : size().height;
    // What three rows and the reserve leave over is cut into nine gaps: three above the first row,
    // one between rows, the rest below. A height of 900 with units 200 high gives (900 - 600 -
    // 120) / 9 = 20, so the first row's centre lies 160 under the top and each further row 220
    // lower.
    const float gap = (height - kRows * unit.height - kReservedHeight) / 9;
    const float firstY = top - 3 * gap - unit.height * 0.5F;
    const float margin = unit.width * 0.5F + kSideMargin;
    // The columns are laid out for a width of 640; this centres them on the screen. A screen 768
    // wide shifts them by 64.
    const float xOffset = (engine::screenSize().width - 640) * 0.5F;

    for (std::size_t i = 0; i < std::min(treasures.size(), kShownSlots); ++i) {
        const RefPtr<QOR_ShopNodeGoods> slot = QOR_ShopNodeGoods::create(treasures[i], &offer);
        if (!slot)
            continue;
        slot->setProcess(m_process);
        // The node's origin is its bottom-left corner; the place is its centre's.
        // Two a row.
        const auto row = i / 2;
        // Even indexes go left, odd ones right. With units 200 wide the margin is 130, so the
        // centres lie at 130 and 510 before the shift.
        const Vec2 centre{float(i % 2) * (640 - 2 * margin) + margin + xOffset,
                          firstY - float(row) * (gap + unit.height)};
        slot->setPosition({centre.x - unit.width / 2, centre.y - unit.height / 2});
        addChild(slot);
        m_slots.push_back(slot);
    }

    m_pPromotionsNode->setVisible(offer.getActivityEndTime() != 0);
    m_pNameTtf->setText(offer.getActivityName());
    m_pNextRefreshTimeTtf->setText(NSGameHelper::getHMByUnixStamp(offer.getNextRefreshTime()));
    m_pFreshCount->setText(std::to_string(tokensOwned()));
    updateClocks();
}

void QOR_TreasureShopLayer::updateClocks()
{
    const QOR_TreasureShopData& offer = controller().getTreasureShopData();
    m_pRefreshTimeTtf->setText(NSGameHelper::formatTimeStringHMS_colon(secondsUntil(offer.getNextRefreshTime())));
    m_pTimeTtf->setText(NSGameHelper::formatTimeStringHMS_colon(secondsUntil(offer.getActivityEndTime())));
}

void QOR_TreasureShopLayer::BuyTreasure(QOR_Treasure& treasure)
{
    showLoading();
    QOR_FunctionTreasureShop::SendShopTreasureBuy(treasure.getIndex());
}

void QOR_TreasureShopLayer::onQuickFreeClick()
{
    const u32 tokens = tokensOwned();
    const QOR_RoleData& role = instance<QOR_RoleData>();
    // One token is enough; without any, gold and bonus gold together must cover the price. The sum
    // is taken in 64 bits so that it cannot wrap and turn a rich player away.
    if (tokens == 0 && u64{role.getGold()} + role.getGoldBonus() < kRefreshGold)
        return showMessage(text::CannotRefresh);
    showLoading();
    QOR_FunctionTreasureShop::SendShopTreasureRefresh();
    showMessage(tokens > 0 ? text::RefreshedWithToken : text::RefreshedWithGold);
}

void QOR_TreasureShopLayer::onNewOffer()
{
    removeLoading();
    onResetWnd();
}

void QOR_TreasureShopLayer::onRefresh(const TreasureReply& reply)
{
    removeLoading();
    if (reply.result == TreasureResult::Done)
        onResetWnd();
}

void QOR_TreasureShopLayer::onBuy(const TreasureReply& reply)
{
    removeLoading();
    if (reply.result == TreasureResult::Done)
        onResetWnd();
    // The message is shown for failures as well as success; only a success rebuilds the slots.
    showResult(reply.result, kTreasureTexts);
}

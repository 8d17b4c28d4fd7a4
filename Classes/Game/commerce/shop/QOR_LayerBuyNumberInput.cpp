/*
 * Lets the player choose a count, shows its cost against the balance and hands the count to the
 * confirm callback. The add, subtract and max buttons change m_count and then call onResetWnd,
 * which draws the window anew and lowers the count if fewer are left. The callback has to be set
 * before the player confirms. m_goods can be null, in which case nothing is drawn.
 */
#include "Game/commerce/shop/QOR_LayerBuyNumberInput.h"

#include "Game/commerce/shop/QOR_ShopTemplateData.h"
#include "Game/core/Theme.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/text/Texts.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

#include <algorithm>

using namespace shop;

namespace {

constexpr float kPictureScale = 0.9F;

// 0 stands for a currency without a text; onResetWnd then skips the check of the balance.
TextId shortageText(Money money)
{
    switch (money) {
    case Money::Gold: return text::NoGold;
    case Money::Coin: return text::NoCoin;
    case Money::Badge: return text::NoBadge;
    case Money::Contribution: return text::NoGuildContribution;
    }
    return 0;
}

} // namespace

QOR_LayerBuyNumberInput::QOR_LayerBuyNumberInput(u16 shopId, u16 goodsId)
    : QOR_ResWindow("res/shop_layer_money.ccbi", Modal::FullScreen), m_shopId(shopId), m_goodsId(goodsId),
      m_goods(instance<QOR_ShopTemplateData>().getShopGoodsItemInShop(shopId, goodsId))
{
    QOR_BIND(m_pLabelCount, m_pBuyCountLeft, m_pNodeItemIcon, m_pLabelItemName, m_pLabelTotal, m_pTotalIcon);
    QOR_TAP(onClickedAdd, onClickedSubtract, onClickedMax, onClickedSure);
    bindClose("onCloseClick");
}

RefPtr<QOR_LayerBuyNumberInput> QOR_LayerBuyNumberInput::create(u16 shopId, u16 goodsId)
{
    return make<QOR_LayerBuyNumberInput>(shopId, goodsId);
}

void QOR_LayerBuyNumberInput::onFinishedInitialize()
{
    onResetWnd();
}

u64 QOR_LayerBuyNumberInput::balanceOf(u8 coinType)
{
    const QOR_RoleData& role = instance<QOR_RoleData>();
    switch (Money(coinType)) {
    // Both kinds of gold pay, and the sum is made in 64 bits.
    case Money::Gold: return u64{role.getGold()} + role.getGoldBonus();
    case Money::Coin: return role.getCoin();
    case Money::Badge: return role.getBadge();
    case Money::Contribution: {
        // Without a guild there is none.
        QOR_FunctionFamily* family = findFunction<QOR_FunctionFamily>();
        return family ? family->getSelfContribution() : 0;
    }
    }
    return 0;
}

int QOR_LayerBuyNumberInput::affordableCount(u64 balance, i32 price, i32 left)
{
    // A negative left means no limit, so only kMostAtOnce counts; 0 gives a cap of 0.
    const int cap = left >= 0 ? std::min(kMostAtOnce, int(left)) : kMostAtOnce;
    // A price of 0 puts no bound on the count but the cap.
    const u64 affordable = price > 0 ? balance / u64(price) : u64(cap);
    // A balance of 20 at a price of 30 gives 0, yet the answer is 1, so the window can show the
    // price the player falls short of.
    if (affordable <= 1)
        return 1;
    // With 100 to spend, a price of 30 and 2 left, 3 are affordable and the cap makes it 2. The
    // inner max keeps the answer at 1 when the cap is 0.
    return int(std::min<u64>(affordable, u64(std::max(cap, 1))));
}

void QOR_LayerBuyNumberInput::onClickedAdd()
{
    m_count = std::min(m_count + 1, kMostAtOnce);
    const i32 left = countLeft();
    // With 3 left, a step from 3 to 4 shows the message and goes back to 3. No limit and none left
    // both pass by here; onResetWnd deals with the latter.
    if (left > 0 && left < m_count) {
        showMessage(text::NoMoreThanLeft);
        m_count = left;
    }
    onResetWnd();
}

void QOR_LayerBuyNumberInput::onClickedSubtract()
{
    m_count = std::max(m_count - 1, 1);
    onResetWnd();
}

void QOR_LayerBuyNumberInput::onClickedMax()
{
    if (!m_goods)
        return;
    // The range test relies on Gold being the first and Contribution the last currency of the
    // enum. For others balanceOf gives 0, which would throw the count back to 1.
    const auto money = Money(m_goods->getCoinType());
    if (money < Money::Gold || money > Money::Contribution)
        return;
    m_count = affordableCount(balanceOf(m_goods->getCoinType()), m_goods->getPrice(), countLeft());
    onResetWnd();
}

void QOR_LayerBuyNumberInput::onClickedSure()
{
    // The callback runs before the window closes, while its members are sure to be there.
    if (m_confirm)
        m_confirm(m_shopId, m_goodsId, m_count);
    popWindow();
}

void QOR_LayerBuyNumberInput::onResetWnd()
{
    if (!m_goods)
        return;
    const QOR_IconDecorationData& decoration = instance<QOR_IconDecorationData>();
    // This runs after each change of the count, so the old icon must go before a new one is added.
    m_pNodeItemIcon->removeAllChildren();
    decoration.setItemIconFrame(m_pNodeItemIcon->emplaceChild<Sprite>(), m_goods->getStar());
    if (Sprite* picture = m_pNodeItemIcon->emplaceChild<Sprite>(m_goods->getIcon()))
        picture->setScale(kPictureScale);

    m_pLabelItemName->setText(m_goods->getName());
    decoration.setTextColor(m_pLabelItemName, m_goods->getStar());

    const i32 left = countLeft();
    // A shortage in an earlier run may have turned the label red, so the colour is set back first.
    m_pBuyCountLeft->setTextColor(theme::Gold);
    m_pBuyCountLeft->setVisible(left >= 0);
    if (left >= 0) {
        m_pBuyCountLeft->setText(fillMsg(text::CanStillBuy, left));
        // With 5 left, a count of 8 falls to 5. This must come before the cost is worked out, or
        // the total would be that of the old count.
        m_count = std::min(m_count, int(left));
    }

    // A negative count or price would become a huge number as a u64, so both are held at 0 or
    // above.
    const u64 cost = u64(std::max(m_count, 0)) * u64(std::max(m_goods->getPrice(), 0));
    const TextId shortage = shortageText(Money(m_goods->getCoinType()));
    const bool tooPoor = shortage != 0 && balanceOf(m_goods->getCoinType()) < cost;
    // The shortage takes the place of the number left, so it must be written after it.
    if (tooPoor) {
        m_pBuyCountLeft->setText(getMsg(shortage));
        m_pBuyCountLeft->setTextColor(theme::Red);
    }
    m_pLabelCount->setText(std::to_string(m_count));
    // The total turns red too, since goods without a limit show no shortage text.
    NSGameHelper::setMoneyIcon(m_pTotalIcon.get(), m_goods->getCoinType());
    m_pLabelTotal->setText(std::to_string(cost));
    m_pLabelTotal->setTextColor(tooPoor ? theme::Red : theme::Gold);
}

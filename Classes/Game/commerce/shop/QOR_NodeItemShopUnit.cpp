/*
 * Fills one shop cell from a goods entry and passes purchases on to the shop's callbacks.
 * SetGoodsTemplate stores the goods and runs onResetWnd, which draws the reward first and then the
 * limit text, the buttons and the currency icon. A tap on a buy button goes through validCheck,
 * which tests the same gates again and tells the player why a purchase is refused. The cell
 * changes no counts itself: the purchase is left to m_process.buyGoods, so taps buy nothing until
 * setProcess has supplied it.
 */
#include "Game/commerce/shop/QOR_NodeItemShopUnit.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/icons/QOR_ItemNodeIcon.h"
#include "Game/core/icons/QOR_PartnerNodeIcon.h"
#include "Game/core/text/Texts.h"
#include "Game/items/data/QOR_ItemTemplate.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

using namespace shop;

namespace {

/// Below and above the text of the count left.
constexpr float kLowFigurePadding = 10;
/// Buy ten stands for any count: the shop turns it into the quantity dialog.
constexpr u8 kBulkCount = 10;

} // namespace

QOR_NodeItemShopUnit::QOR_NodeItemShopUnit(bool tutorial)
    : QOR_ResWindow("res/shop_node_goldunit.ccbi"), m_tutorial(tutorial)
{
    QOR_BIND(m_pNodeSize, m_pLabelItemname, m_pLabelCanBuyNum, m_pLowFigure, m_pLabelDiscribe, m_pPositionSign, m_pMenu,
             m_pLabelMoney, m_pBuyOne, m_pBuyTen, m_pMoneyIcon);
    bindSize();
    QOR_TAP(onBuyOneClicked, onBuyTenClicked);
    // The detail tap gets an empty handler, so it does nothing in this cell.
    bindTap("onDetailClicked", [] {});
}

RefPtr<QOR_NodeItemShopUnit> QOR_NodeItemShopUnit::create(QOR_ShopGoodsTemplate* goods, bool tutorial)
{
    const RefPtr<QOR_NodeItemShopUnit> cell = make<QOR_NodeItemShopUnit>(tutorial);
    if (cell)
        cell->SetGoodsTemplate(goods);
    return cell;
}

void QOR_NodeItemShopUnit::onFinishedInitialize()
{
    if (!m_tutorial)
        ignoreTutorialNodes();
    // Hidden until showReward finds an item whose goods has a nonzero bulk value.
    m_pBuyTen->setVisible(false);
    // Must be taken before the first showLimitText, which keeps this width and replaces the
    // height.
    m_lowFigureSize = m_pLowFigure->size();
}

void QOR_NodeItemShopUnit::SetGoodsTemplate(QOR_ShopGoodsTemplate* goods)
{
    m_goods = goods;
    onResetWnd();
}

// Draws the first reward alone, even if the goods lists more. The reward type picks the table for
// the id: type 1 with value 500 looks up item 500, any other type looks up partner 500. The old
// icon goes before the lookup, so a refill does not stack icons.
bool QOR_NodeItemShopUnit::showReward()
{
    const QOR_ShopGoodsRewardTemplate* reward = m_goods->firstReward();
    if (!reward)
        return false;
    m_pPositionSign->removeAllChildren();
    if (reward->isItem()) {
        QOR_ItemTemplate* item = findItemTemplate(u32(reward->getRewardValue()));
        if (!item)
            return false;
        m_pLabelItemname->setText(item->getName());
        m_pPositionSign->emplaceChild<QOR_ItemNodeIcon>()->setItemTemplate(item, 1, 0);
        m_pBuyTen->setVisible(m_goods->getBulk() != 0);
    } else {
        QOR_PartnerTemplate* partner = findPartnerTemplate(u32(reward->getRewardValue()));
        if (!partner)
            return false;
        m_pLabelItemname->setText(partner->getPartnerName(1));
        m_pPositionSign->emplaceChild<QOR_PartnerNodeIcon>()->setPartnerTemplate(partner, 1, 0);
    }
    m_pLabelMoney->setText(std::to_string(m_goods->getPrice()));
    return true;
}

void QOR_NodeItemShopUnit::onResetWnd()
{
    // Goods that give nothing known show the layout as it is.
    if (!m_goods || !showReward())
        return;
    m_pBuyOne->setEnabled(true);
    m_pBuyTen->setEnabled(true);

    const QOR_ShopGoodsTemplate& goods = *m_goods;
    // Without a rank gate and with enough VIP level, the cell shows what is left. The overall
    // limit comes before the daily one, and with neither the text and its panel are hidden. Both
    // buttons stay enabled even at none left; the tap then reaches validCheck, which gives the
    // reason.
    if (!goods.hasPvPLimit() && goods.vipCheck()) {
        if (goods.getBuyNum() != kNoLimit)
            showLeft(goods.getBuyNum(), goods.getRealBuyNum());
        else if (goods.getBuyNumPerDay() != kNoLimit)
            showLeft(goods.getBuyNumPerDay(), goods.getRealBuyNumPerDay());
        else {
            m_pLabelCanBuyNum->setVisible(false);
            m_pLowFigure->setVisible(false);
        }
    } else if (!goods.hasPvPLimit()) {
        showLimitText(getMsg(text::VipTooLow));
    } else {
        // Goods with a rank gate do lock their buttons, both for a rank that is not reached and
        // for a used-up overall limit. The daily limit plays no part for them.
        if (!goods.pvpCheck()) {
            m_pBuyOne->setEnabled(false);
            m_pBuyTen->setEnabled(false);
        }
        if (goods.getRealBuyNum() < goods.getBuyNum()) {
            showLimitText(fillMsg(text::RankLimit, goods.getPvPLimit()));
        } else {
            showLimitText(getMsg(text::RankGoodsGone));
            m_pBuyOne->setEnabled(false);
            m_pBuyTen->setEnabled(false);
        }
    }
    m_pLabelDiscribe->setText(goods.getDesc());
    NSGameHelper::setMoneyIcon(m_pMoneyIcon, goods.getCoinType());
}

// With a limit of 5 and 3 bought, the text says 2 are left; with 5 or more bought it says none, so
// a negative number is not shown.
void QOR_NodeItemShopUnit::showLeft(i32 limit, i32 bought)
{
    showLimitText(bought < limit ? fillMsg(text::Left, limit - bought) : getMsg(text::NoneLeft));
}

void QOR_NodeItemShopUnit::showLimitText(const std::string& text)
{
    m_pLabelCanBuyNum->setVisible(true);
    m_pLowFigure->setVisible(true);
    m_pLabelCanBuyNum->setText(text);
    // The height is read after the new text is set, so the panel follows a text that wraps: a
    // label 40 high gives a panel of 50.
    m_pLowFigure->setSize({m_lowFigureSize.width, m_pLabelCanBuyNum->size().height + kLowFigurePadding});
}

// Needs m_goods to be set, as it is used without a test. The VIP level is tested first, then the
// rank gate and the counts, and the first failure shows its message. The quantity and the price
// are not looked at.
bool QOR_NodeItemShopUnit::validCheck() const
{
    const QOR_ShopGoodsTemplate& goods = *m_goods;
    if (!goods.vipCheck()) {
        showMessage(fillMsg(text::NeedsVip, goods.getVipLimit()));
        return false;
    }
    if (!goods.hasPvPLimit()) {
        if (goods.getBuyNum() == kNoLimit) {
            // The daily limit matters just when there is no overall one, in step with the text
            // that onResetWnd shows.
            if (goods.getBuyNumPerDay() != kNoLimit && goods.getRealBuyNumPerDay() >= goods.getBuyNumPerDay()) {
                showMessage(text::NoneLeftToday);
                return false;
            }
        } else if (goods.getRealBuyNum() >= goods.getBuyNum()) {
            showMessage(text::NoneLeftAtAll);
            return false;
        }
        return true;
    }
    if (!goods.pvpCheck()) {
        showMessage(text::RankNotReached);
        return false;
    }
    if (goods.getRealBuyNum() >= goods.getBuyNum()) {
        showMessage(text::NoneLeftAtAll);
        return false;
    }
    return true;
}

void QOR_NodeItemShopUnit::onBuyOneClicked()
{
    // Reported before the purchase is tested, so the tutorial step is told of the tap even when
    // validCheck refuses.
    instance<QOR_TutorialManager>().trigpetComplete();
    // The order matters: validCheck needs the goods, and without a callback no refusal message
    // should appear.
    if (m_goods && m_process.buyGoods && validCheck())
        m_process.buyGoods(kItemShop, m_goods->getGoodsID(), 1);
}

void QOR_NodeItemShopUnit::onBuyTenClicked()
{
    if (m_goods && m_process.buyGoods && validCheck())
        m_process.buyGoods(kItemShop, m_goods->getGoodsID(), kBulkCount);
}

/*
 * Fills one shop cell from a sell entry and passes a tap on its buy button to a callback. The
 * entry gives the sell ID and the purchases left; the name, icon, price, currency and description
 * come from template tables looked up through that ID. setSellData stores the entry and redraws at
 * once, so create returns a filled cell when it is given goods. A purchase goes no further than
 * the callback, which has to be set separately through setCallback.
 */
#include "Game/family/shop/QOR_NodeFamilyShop.h"

#include "Game/commerce/shop/QOR_ShopTemplateData.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/icons/QOR_ItemNodeIcon.h"
#include "Game/core/icons/QOR_PartnerNodeIcon.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

namespace {

constexpr TextId kLeftToBuy = 11058;

} // namespace

QOR_NodeFamilyShop::QOR_NodeFamilyShop(bool tutorial) : QOR_ResWindow("res/family_node_shop.ccbi"), m_tutorial(tutorial)
{
    QOR_BIND(m_pNodeSize, m_pLabelName, m_pLabelCanBuyNum, m_pLabelDiscribe, m_pPositionSign, m_pLabelMoney, m_pBtnBuy,
             m_pMoneyIcon);
    QOR_TAP(onBtnBuyClicked);
    bindSize();
}

RefPtr<QOR_NodeFamilyShop> QOR_NodeFamilyShop::create(const RefPtr<QOR_FamilySellData>& goods, bool tutorial)
{
    const auto node = make<QOR_NodeFamilyShop>(tutorial);
    if (!node)
        return nullptr;
    // Only the cell that the tutorial points at offers its tutorial node.
    if (!tutorial)
        node->ignoreTutorialNodes();
    if (goods)
        node->setSellData(goods);
    return node;
}

void QOR_NodeFamilyShop::setSellData(const RefPtr<QOR_FamilySellData>& goods)
{
    m_goods = goods;
    onResetWnd();
}

void QOR_NodeFamilyShop::onResetWnd()
{
    // A cell created without goods keeps the look of the layout until setSellData is called.
    if (!m_goods)
        return;
    // Goods that the shop's table does not know, or that give nothing, stay as the layout has them and cannot be
    // bought.
    const QOR_ShopGoodsTemplate* goods = instance<QOR_ShopTemplateData>().getShopGoodsTemplate(m_goods->getSellID());
    const QOR_ShopGoodsRewardTemplate* reward = goods ? goods->firstReward() : nullptr;
    if (!reward) {
        m_pBtnBuy->setEnabled(false);
        return;
    }
    // A cell can be filled again with another entry, so the old icon goes first; otherwise the
    // icons would pile up.
    m_pPositionSign->removeAllChildren();
    if (reward->getRewardType() == QOR_ShopGoodsRewardTemplate::kItem) {
        QOR_ItemTemplate* item = findItemTemplate(u32(reward->getRewardValue()));
        if (!item) {
            m_pBtnBuy->setEnabled(false);
            return;
        }
        // A name of 600 bytes is cut to its first 511; a shorter one passes whole, since substr
        // stops at the end of the string.
        m_pLabelName->setText(item->getName().substr(0, 511));
        const auto icon = QOR_ItemNodeIcon::create();
        icon->setItemTemplate(item, 1, 0);
        m_pPositionSign->addChild(icon);
    } else {
        // Any reward type other than kItem is looked up as a partner.
        QOR_PartnerTemplate* partner = findPartnerTemplate(u32(reward->getRewardValue()));
        if (!partner) {
            m_pBtnBuy->setEnabled(false);
            return;
        }
        m_pLabelName->setText(partner->getPartnerName(1).substr(0, 511));
        const auto icon = QOR_PartnerNodeIcon::create();
        icon->setPartnerTemplate(partner, 1, 0);
        m_pPositionSign->addChild(icon);
    }
    m_pLabelMoney->setText(std::to_string(goods->getPrice()));
    // Besides disabling a sold-out entry, this enables the button again if an earlier fill had
    // turned it off.
    m_pBtnBuy->setEnabled(m_goods->getLeftBuyTimes() != 0);
    m_pLabelDiscribe->setText(goods->getDesc());
    NSGameHelper::setMoneyIcon(m_pMoneyIcon.get(), goods->getCoinType());
    m_pLabelCanBuyNum->setText(NSGameHelper::fillMsg(kLeftToBuy, m_goods->getLeftBuyTimes()));
}

void QOR_NodeFamilyShop::onBtnBuyClicked()
{
    // The tutorial is told first, so it hears of the tap even when no callback or entry is set.
    instance<QOR_TutorialManager>().trigpetComplete(false);
    if (m_onBuy && m_goods)
        m_onBuy(m_goods->getSellID());
}

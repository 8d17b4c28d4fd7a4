/*
 * Shows one package with its gold, bonus and price, and passes a tap on its button to the
 * callback. create() makes and fills the cell; the owner sets the callback afterwards and does the
 * paying. A bit in the role's data tells whether the first-purchase extra is gone, and a stored
 * setting decides whether its mark may show.
 */
#include "Game/commerce/rechargeshop/QOR_RechargeNodePayUnit.h"

#include "Engine/gfx/Picture.h"
#include "Engine/services/Settings.h"
#include "Game/commerce/rechargeshop/RechargeShopIds.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/Texts.h"
#include "Game/shell/account/AccountIds.h"
#include "Game/shell/account/QOR_UserManager.h"

using namespace rechargeshop;

namespace {

/// On one channel a buy button rests this long after a tap.
constexpr float kButtonRest = 1.5F;
constexpr int kPackagesPerBlock = 1000;

} // namespace

QOR_RechargeNodePayUnit::QOR_RechargeNodePayUnit() : QOR_ResWindow("res/shop_node_payunit.ccbi")
{
    QOR_BIND(m_pNodeCellSize, m_pIcon, m_pNodeDiamondIcon, m_pLabelCurrency, m_pLabelPrice, m_pLabelGlod, m_pLabelBonus,
             m_pNodeFirstPay, m_pBtnBuy);
    bindSize("m_pNodeCellSize");
    QOR_TAP(onBuyClicked);
}

RefPtr<QOR_RechargeNodePayUnit> QOR_RechargeNodePayUnit::create(QOR_PayTemplate* package)
{
    const RefPtr<QOR_RechargeNodePayUnit> cell = make<QOR_RechargeNodePayUnit>();
    if (cell)
        cell->SetPayTemplete(package);
    return cell;
}

void QOR_RechargeNodePayUnit::SetPayTemplete(QOR_PayTemplate* package)
{
    m_package = package;
    onResetWnd();
}

bool QOR_RechargeNodePayUnit::get_int32_pos_bit(u32 word, int position)
{
    // Position 3 shifts by 2, so the word 4 (binary 100) gives true. The range is tested first,
    // because position 0 would shift by a negative count, which is undefined.
    return position >= 1 && position <= 31 && ((word >> (position - 1)) & 1U) != 0;
}

void QOR_RechargeNodePayUnit::onResetWnd()
{
    if (!m_package)
        return;
    const QOR_PayTemplate& package = *m_package;
    engine::pictures::addSheet("chongzhi_ui.plist");
    m_pLabelGlod->setText(std::to_string(package.getGold()));
    // A refill would otherwise lay a second icon over the first.
    m_pNodeDiamondIcon->removeAllChildren();
    m_pNodeDiamondIcon->emplaceChild<Sprite>(package.getIconName());

    const u32 taken = instance<QOR_RoleData>().getPayExtReward();
    // Package 1003 leaves 3 and so tests bit 2. A remainder of 0 or above 31 has no bit, and the
    // package counts as not yet taken.
    if (get_int32_pos_bit(taken, package.getID() % kPackagesPerBlock)) {
        m_pNodeFirstPay->setVisible(false);
        m_pLabelBonus->setText(fillMsg(text::Bonus, package.getBonus()));
    } else {
        // A package without an extra of its own shows its plain bonus here too.
        const int extra = package.getExtreward() > 0 ? package.getExtreward() : package.getBonus();
        m_pLabelBonus->setText(fillMsg(text::Bonus, extra));
        // The mark also needs the flag stored by the shop's controller; the text above is set
        // either way.
        m_pNodeFirstPay->setVisible(engine::settings::getBool(kChargedKey));
    }
    m_pLabelPrice->setText(fillMsg(text::Price, formatSafely("%.0f", double(package.getPrice()))));
}

void QOR_RechargeNodePayUnit::onBuyClicked()
{
    if (QOR_UserManager::getInstance()->getPlatformId() == platform::Jingling) {
        // Disabled before the callback runs, so a second tap during the rest starts nothing.
        m_pBtnBuy->setEnabled(false);
        runAfter(kButtonRest, [this] { setBtnEnable(); });
    }
    // Calling an empty std::function throws, and a cell may have been given no callback.
    if (m_payCallBack)
        m_payCallBack(m_package);
}

void QOR_RechargeNodePayUnit::setBtnEnable()
{
    m_pBtnBuy->setEnabled(true);
}

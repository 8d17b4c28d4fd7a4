/*
 * Shows one way to contribute and sends the contribution when its button is tapped. setData stores
 * the option and fills the labels and icons from it; until then a refresh or a tap does nothing. A
 * tap compares the price with the player's purse first, and either sends the option's index or
 * offers the way to the shop for the missing currency.
 */
#include "Game/family/buildings/QOR_NodeFamilyBuilding.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/family/buildings/BuildingIds.h"
#include "Game/family/guild/QOR_FamilyConfigure.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

using namespace buildings;

namespace {

constexpr u8 kPaidInGold = 1;

/// Leaves the guild for the shop that sells what was missing.
void goShopping(FunctionType shop)
{
    // The main menu is made visible before the shop is entered, as the player is leaving the
    // guild's windows.
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        scene->getMainMenuLayer()->setVisible(true);
    enterFunction(shop);
}

} // namespace

QOR_NodeFamilyBuilding::QOR_NodeFamilyBuilding() : FeatureWindow("res/family_node_building.ccbi")
{
    QOR_BIND(m_pRubyNum, m_pSpriteIcon, m_pDescription1, m_pDescription2, m_pContentSize, m_pBtBuild,
             m_pSpriteCostType);
    QOR_TAP(onBuildingClicked);
    // A part of a window, which leaves the role header to the window.
    setSkipTurnOnEnter(true);
    bindSize("m_pContentSize");
}

// Builds a throwaway node to read its size, then keeps the result for all later calls. If the
// sample cannot be made the size stays empty, and the next call tries again.
Size QOR_NodeFamilyBuilding::getCellSize(QOR_FunctionFamily& family)
{
    static Size size;
    if (size.isEmpty()) {
        if (const auto sample = family.makeWindow<QOR_NodeFamilyBuilding>())
            size = sample->size();
    }
    return size;
}

void QOR_NodeFamilyBuilding::setData(const RefPtr<QOR_FamilyConCost>& option)
{
    m_option = option;
    onResetWnd();
}

void QOR_NodeFamilyBuilding::onResetWnd()
{
    if (!m_option)
        return;
    const QOR_FamilyConCost& option = *m_option;
    m_pRubyNum->setText(std::to_string(option.getCostNum()));
    m_pDescription1->setText(NSGameHelper::fillMsg(text::GiveGain, option.getAddCon()));
    m_pDescription2->setText(NSGameHelper::fillMsg(text::GiveOwnGain, option.getAddSelfCon()));
    NSGameHelper::setMoneyIcon(m_pSpriteCostType.get(), option.getCostType());
    NSGameHelper::setSpriteFrame(m_pSpriteIcon.get(),
                                 instance<QOR_FamilyConfigure>().getConIconByIndex(option.getIndex()));
    if (controller().getHallInfo().getLeftBuildTimes() == 0)
        m_pBtBuild->setEnabled(false);
}

void QOR_NodeFamilyBuilding::onBuildingClicked()
{
    if (!m_option)
        return;
    const QOR_RoleData& role = instance<QOR_RoleData>();
    const u32 price = m_option->getCostNum();
    if (m_option->getCostType() == kPaidInGold) {
        // Gold and bonus gold count together: 60 and 40 cover a price of 100. The sum is made in
        // 64 bits, so two large balances cannot wrap around and look too small.
        if (u64{role.getGold()} + role.getGoldBonus() < price)
            return showMessage(text::NoGoldTitle, text::NoGoldBody, text::NoGoldBuy, text::NoGoldLater,
                               [] { goShopping(FunctionType::RechargeShop); });
    } else if (role.getCoin() < price) {
        // Any cost type other than gold is checked against coins, so a new currency would need its
        // own branch here.
        return showMessage(text::NoGoldTitle, text::NoCoinBody, text::NoCoinGet, text::NoCoinLater,
                           [] { goShopping(FunctionType::ChangeCoin); });
    }
    showLoading();
    QOR_FunctionFamily::cs_family_con(m_option->getIndex());
}

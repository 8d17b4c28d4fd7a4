/*
 * Runs the shop screen: it measures the page area, swaps the page windows in it and keeps the
 * currency labels up to date. Page taps end in openShop, which asks the controller to build the
 * window for the chosen page and replaces the one before. Server messages that touch the player's
 * data lead to updateCurrency, which redraws all three amounts. Closing leads either to the home
 * screen or back to the arena, depending on where the shop was opened.
 */
#include "Game/commerce/shop/QOR_ShopLayerMain.h"

#include "Game/commerce/rechargeshop/QOR_FunctionRechargeShop.h"
#include "Game/commerce/shop/QOR_FunctionShop.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/role/RoleIds.h"
#include "Game/partners/data/PartnerIds.h"
#include "Game/partners/formation/FormationIds.h"
#include "Game/shell/settings/SettingsIds.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

namespace {

constexpr MessageId kGoldNotice = 10120;
/// The badge page opens from this level.
constexpr u16 kBadgeShopLevel = 15;
/// Between the page area and the bar below it.
constexpr float kBottomGap = 5;

/// Of a node anchored at its centre.
float worldTop(const Node& node)
{
    return node.worldPosition().y + node.size().height * node.scale().y / 2;
}

} // namespace

QOR_ShopLayerMain::QOR_ShopLayerMain() : FeatureWindow("res/main_layer_shops.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pPageName, m_pBtnCharge, m_pBtnItemShop, m_pBtnGlodShop, m_pBtnBadgeShop, m_pNodePageRoot,
             m_pSpritePanel, m_pSpriteBottomPanel, m_pLabelDimond, m_pLabelGold, m_pLabelReputation);
    QOR_TAP(onPageClicked, onBtnChargeClick, onCloseClicked);
    // One handler serves all these messages, as it reads the current amounts from the role data
    // and not from the message.
    for (const MessageId id :
         {role::msg::Energy, role::msg::BuyTimesReply, role::msg::Maxima, role::msg::Coin, role::msg::Gold,
          role::msg::GoldBonus, kGoldNotice, settings::msg::RenameReply, role::msg::Badge, role::msg::Level,
          role::msg::VipLevel, role::msg::Exp, settings::msg::ChangeHeadReply, formation::msg::FightPower,
          formation::msg::StandUpReply, partner::msg::Changed})
        onReply(id, &QOR_ShopLayerMain::updateCurrency);
}

void QOR_ShopLayerMain::onFinishedInitialize()
{
    // The page area hangs from the lower edge of the page buttons. With a button at y 800 and 60
    // high, top is 770; with the bar's upper edge at 100, the panel ends at 95 and is 675 high.
    const float top = m_pBtnItemShop->worldPosition().y - m_pBtnItemShop->size().height / 2;
    const float height = top - (worldTop(*m_pSpriteBottomPanel) - kBottomGap);

    m_pSpritePanel->setSize({640, height});
    m_pSpritePanel->setAnchor({0.5F, 1});
    m_pSpritePanel->setPosition({320, top});
    // The controller gets the top and height before openShop has it create the first page.
    controller().setTopPosition({0, top});
    controller().setContainerHeight(int(height));

    openShop(QOR_FunctionShop::Items);
    updateCurrency();
}

void QOR_ShopLayerMain::openShop(int page)
{
    if (page == m_currentPage)
        return;
    // Tested before anything changes, so a refused page leaves the current one on show: level 14
    // gets the message, level 15 opens it.
    if (page == QOR_FunctionShop::Badges && instance<QOR_RoleData>().getLevel() < kBadgeShopLevel)
        return showMessage(shop::text::BadgeShopLevel);

    // The button of the page on show is disabled. The recharge page has no button among these
    // three, so it leaves them all enabled.
    m_pBtnItemShop->setEnabled(page != QOR_FunctionShop::Items);
    m_pBtnGlodShop->setEnabled(page != QOR_FunctionShop::Treasures);
    m_pBtnBadgeShop->setEnabled(page != QOR_FunctionShop::Badges);
    m_currentPage = page;
    m_pNodePageRoot->removeAllChildren();

    const QOR_FunctionShop& shops = controller();
    RefPtr<Node> window;
    switch (page) {
    case QOR_FunctionShop::Recharge: window = shops.createRechargeShopWindow(); break;
    case QOR_FunctionShop::Items: window = shops.createItemShopWindow(); break;
    case QOR_FunctionShop::Treasures: window = shops.createTreasureShopWindow(); break;
    case QOR_FunctionShop::Badges: window = shops.createBadgeShopWindow(); break;
    default: return;
    }
    m_pNodePageRoot->addChild(window);
}

void QOR_ShopLayerMain::onPageClicked(Node& sender)
{
    instance<QOR_TutorialManager>().trigpetComplete();
    // The button's tag is the page number, so the tags in the layout must match the page values of
    // QOR_FunctionShop.
    openShop(sender.tag());
}

void QOR_ShopLayerMain::onBtnChargeClick()
{
    QOR_FunctionRechargeShop::enterOverCurrent();
}

void QOR_ShopLayerMain::onCloseClicked()
{
    QOR_FunctionManager* registry = QOR_FunctionManager::getInstance();
    if (registry->getPreStackFunction() != FunctionType::Pvp)
        return (void)enterFunction(FunctionType::Home);
    // Opened over the arena: back to it.
    const RefPtr<Node> self(this);
    // Leaving the parent may drop the last other reference to this window; self keeps it alive
    // until the method ends.
    removeFromParent();
    registry->setCurrentFunction(FunctionType::Pvp);
}

void QOR_ShopLayerMain::updateCurrency()
{
    const QOR_RoleData& role = instance<QOR_RoleData>();
    NSGameHelper::setNumber(m_pLabelReputation, role.getBadge());
    // The label names differ from the role's: this one shows gold plus bonus gold, so 300 and 50
    // read 350, and m_pLabelGold shows coin. Widening to u64 before the addition keeps the sum
    // from wrapping.
    NSGameHelper::setNumber(m_pLabelDimond, u64{role.getGold()} + role.getGoldBonus());
    NSGameHelper::LabelFormatNumber(m_pLabelGold, role.getCoin());
}

/*
 * Holds the steps that pages of goods have in common: placing the panel with its table, asking for
 * a quantity, sending the purchase and handling its reply. The functions keep no state, so the
 * caller passes its shop id and table each time. sendPurchase raises the loading overlay and
 * onPurchaseReply takes it down.
 */
#include "Game/commerce/shop/ShopPage.h"

#include "Game/commerce/shop/QOR_FunctionShop.h"
#include "Game/commerce/shop/QOR_LayerBuyNumberInput.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/lists/UnitSource.h"

namespace shop {

namespace {

/// Room between the page's edges and its list.
constexpr float kPanelShrink = 30;
constexpr float kPanelBelowTop = 18;

constexpr ResultText kPurchaseTexts[] = {
    {int(BuyResult::Bought), text::Bought},
    {int(BuyResult::NoGold), text::NoGold},
    {int(BuyResult::NoCoin), text::NoCoin},
    {int(BuyResult::NoBadge), text::NoBadge},
    {int(BuyResult::NotOnSale), text::NotOnSale},
    {int(BuyResult::SoldOut), text::SoldOut},
    {int(BuyResult::VipTooLow), text::VipTooLow},
    {int(BuyResult::RankTooLow), text::RankTooLow},
    {int(BuyResult::NoContribution), text::NoContribution},
};

} // namespace

RefPtr<TableView> layOutGoods(Node& panel, engine::TableSource& source)
{
    const QOR_FunctionShop* shops = QOR_FunctionShop::getInstance();
    // Both values are read before the panel is changed below, because without a shop controller
    // the panel's own position and height are the source.
    const float top = shops ? shops->getTopPosition().y : panel.position().y;
    const float height = shops ? float(shops->getContainerHeight()) : panel.size().height;
    panel.setSize({640, height - kPanelShrink});
    panel.setAnchor({0.5F, 1});
    panel.setPosition({320, top - kPanelBelowTop});
    const RefPtr<TableView> table = addTableView(panel, source, TableView::FillOrder::TopDown);
    table->setPosition({(engine::screenSize().width - 640) / 2, 0});
    return table;
}

void sendPurchase(u16 shopId, u16 goodsId, int count)
{
    QOR_FunctionShop* shops = QOR_FunctionShop::getInstance();
    if (!shops)
        return;
    QOR_ResWindow::showLoading();
    // The count is clamped before it is narrowed to a byte: 300 is sent as 255, where a bare cast
    // would send 44.
    shops->SendShopBuy(shopId, goodsId, u8(std::clamp(count, 0, 255)));
}

void askQuantity(QOR_ResWindow& window, u16 shopId, u16 goodsId, std::function<void(u16, u16, int)> confirm)
{
    const RefPtr<QOR_LayerBuyNumberInput> dialog = QOR_LayerBuyNumberInput::create(shopId, goodsId);
    if (!dialog)
        return;
    dialog->setConfirmCallback(std::move(confirm));
    window.pushWindow(dialog);
}

void onPurchaseReply(const BuyReply& reply, u16 shopId, TableView& table)
{
    QOR_ResWindow::removeLoading();
    // The overlay comes down for any shop's reply, but a reply for another shop neither reloads
    // this table nor shows a message here.
    if (reply.shopId != shopId)
        return;
    if (reply.result == BuyResult::Bought)
        NSGameHelper::reloadTableViewNoChangePos(&table);
    QOR_ResWindow::showMessage(getMsg(textForResult(int(reply.result), kPurchaseTexts)));
}

} // namespace shop

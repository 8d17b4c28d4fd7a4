/*
 * Lists the goods of the guild shop with a countdown to the next restock. The window first sets up
 * its source and table, then requests the stock; onShop redraws the rows when it arrives. A row
 * hands its goods id back to buy, whose answer comes to onBuy. The timer only updates the
 * countdown label, from the controller's refresh time and the server clock.
 */
#include "Game/family/shop/QOR_LayerFamilyShop.h"

#include "Game/commerce/shop/QOR_ShopTemplateData.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/helper/Times.h"
#include "Game/core/net/Requests.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/family/shop/QOR_NodeFamilyShop.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

using namespace guild;

QOR_LayerFamilyShop::QOR_LayerFamilyShop() : QOR_FamilyBuildingWindow("res/family_layer_shop.ccbi", Building::Shop)
{
    QOR_BIND(m_pLabelNextRefreshTime, m_pNodeContainer);
    using Self = QOR_LayerFamilyShop;
    onReply(msg::BuyReply, &Self::onBuy);
    onReply(msg::ShopReply, &Self::onShop);
}

void QOR_LayerFamilyShop::onFinishedInitialize()
{
    QOR_FunctionFamily::saveShopTimeStamp();
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get());
    const Size unit = QOR_NodeFamilyShop::getUnitSize();
    m_source.setUnitSize(unit);
    m_source.setRows(controller().getSellList());
    m_source.setCreateUnit([this, unit](const RefPtr<QOR_FamilySellData>& goods, int index) -> RefPtr<Node> {
        // The second argument marks the one row whose index is the tutorial's current cell.
        const auto node = QOR_NodeFamilyShop::create(goods, index == instance<QOR_TutorialManager>().getCellIndex());
        if (!node)
            return make<Node>();
        // The row knows only its goods id; price lookup and sending stay in this window's buy.
        node->setCallback(guarded([this](u16 goodsId) { buy(goodsId); }));
        node->setPosition({unit.width * 0.5f, unit.height * 0.5f});
        return node;
    });
    m_table = addTableView(*m_pNodeContainer, m_source, TableView::FillOrder::TopDown);
    startTimer(&QOR_LayerFamilyShop::tick);
    // Called once by hand so that the label has a value before the timer first fires.
    tick();
    showLoading();
    QOR_FunctionFamily::cs_family_shop();
    QOR_FamilyBuildingWindow::onFinishedInitialize();
}

void QOR_LayerFamilyShop::tick(float)
{
    const u32 refresh = controller().getShopNextRefreshTime();
    const u32 now = serverTime();
    // Both times are unsigned, so the test comes before the subtraction: with refresh at 100 and
    // now at 130 the label gets 0 instead of a huge wrapped number.
    m_pLabelNextRefreshTime->setText(NSGameHelper::formatTimeStringHMS_colon(now <= refresh ? refresh - now : 0));
}

void QOR_LayerFamilyShop::onResetWnd()
{
    NSGameHelper::reloadTableViewNoChangePos(m_table.get());
    updateBuildInfo();
}

void QOR_LayerFamilyShop::buy(u16 goodsId)
{
    showLoading();
    const QOR_ShopGoodsTemplate* goods = instance<QOR_ShopTemplateData>().getShopGoodsTemplate(goodsId);
    // Goods without a template are sent with a price of 0.
    controller().cs_family_buy(goodsId, goods ? u32(goods->getPrice()) : 0);
}

void QOR_LayerFamilyShop::onBuy(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kResults[] = {{0, 10940}, {1, 10941}, {2, 10942}, {3, 10943}, {4, 10944},
                                              {5, 10945}, {6, 10946}, {7, 10947}, {8, 10948}};
    removeLoading();
    showResult(reply.next<u8>(), kResults);
    // Redraws after a refusal too, so the rows and building info follow the controller whatever
    // the result.
    onResetWnd();
}

void QOR_LayerFamilyShop::onShop()
{
    removeLoading();
    onResetWnd();
}

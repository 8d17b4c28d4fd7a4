/*
 * Shows the fund's rule and a table with a cell for each tier, and turns taps into requests.
 * Buying or claiming sends the request and then asks for the list again; the list reply redraws
 * the table, while the buy and claim replies pick the message to show. The reply handlers are set
 * in the constructor, before the table exists.
 */
#include "Game/commerce/fund/QOR_LayeFundActivity.h"

#include "Game/commerce/fund/QOR_ActivityFundNode.h"
#include "Game/commerce/fund/QOR_FunctionActivityFund.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/widgets/QOR_RichText.h"

using namespace fund;

QOR_LayeFundActivity::QOR_LayeFundActivity() : FeatureWindow("res/Activity_layer_fund.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pLabelRule, m_pNodeScroller);
    bindClose("onCloseClick");
    bindTap("onGoChargeClicked", [this] {
        // The fund window goes first, so that the shop doesn't open on top of it.
        popWindow();
        enterFunction(FunctionType::RechargeShop);
    });
    QOR_TAP(onBuyClicked);
    onReply(msg::ListReply, &QOR_LayeFundActivity::reload);
    onReply(msg::BuyReply, &QOR_LayeFundActivity::onBuy);
    onReply(msg::ClaimReply, &QOR_LayeFundActivity::onClaim);
}

void QOR_LayeFundActivity::onFinishedInitialize()
{
    m_source.setRows(controller().getTiers());
    // Cells take the scroller's full width but the tier node's own height.
    m_source.setUnitSize(Size{m_pNodeScroller->size().width, QOR_ActivityFundNode::getNodeSize().height});
    m_source.setCreateUnit([this](const RefPtr<QOR_ActivityFundData>& tier, int) -> RefPtr<Node> {
        const auto cell = make<QOR_ActivityFundNode>();
        // The table still gets a node, though an empty one, when the cell can't be made.
        if (!cell)
            return make<Node>();
        cell->setData(tier);
        cell->setClaimCallback(guarded([this](u16 needLevel) { onChooseClicked(needLevel); }));
        // The middle of the cell: 600 wide and 120 high gives (300, 60).
        cell->setPosition(Vec2{m_pNodeScroller->size().width / 2, QOR_ActivityFundNode::getNodeSize().height / 2});
        return cell;
    });
    m_table = addTableView(*m_pNodeScroller, m_source);
    // Asked for once the table is in place, so the reply has something to redraw.
    QOR_FunctionActivityFund::requestActivityFundList();
    FeatureWindow::onFinishedInitialize();
}

void QOR_LayeFundActivity::onResetWnd()
{
    // A reset may run again, and without this the rule would be drawn twice.
    m_pLabelRule->removeAllChildren();
    const Size frame = m_pLabelRule->size();
    const auto rule = make<QOR_RichText>(frame.width);
    rule->setRichText(getMsg(text::Rule));
    rule->setAnchor(engine::anchor::TopLeft);
    // The y axis points up, so the frame's height is its top edge, where the text's top left
    // corner goes.
    rule->setPosition(Vec2{0, frame.height});
    m_pLabelRule->addChild(rule);
}

void QOR_LayeFundActivity::reload()
{
    // A list reply can arrive before the table has been made.
    if (m_table)
        m_table->reload();
}

void QOR_LayeFundActivity::onChooseClicked(u16 needLevel)
{
    QOR_FunctionActivityFund::sendGetFundReward(needLevel);
    // Sent after the claim, so that the list can carry the tier's new state.
    QOR_FunctionActivityFund::requestActivityFundList();
}

void QOR_LayeFundActivity::onBuyClicked()
{
    QOR_FunctionActivityFund::sendOpenFund();
    QOR_FunctionActivityFund::requestActivityFundList();
}

void QOR_LayeFundActivity::onClaim(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kResults[] = {{ClaimResult::Claimed, text::Claimed},
                                              {ClaimResult::LevelTooLow, text::ClaimLevelTooLow},
                                              {ClaimResult::NotBought, text::NotBought},
                                              {ClaimResult::AlreadyClaimed, text::AlreadyClaimed},
                                              {ClaimResult::Closed, text::ClaimClosed}};
    showResult(reply.next<ClaimResult>(), kResults);
}

void QOR_LayeFundActivity::onBuy(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kResults[] = {{BuyResult::Bought, text::Bought},
                                              {BuyResult::VipTooLow, text::BuyVipTooLow},
                                              {BuyResult::TooLittleGold, text::BuyTooLittleGold},
                                              {BuyResult::AlreadyBought, text::AlreadyBought}};
    const auto result = reply.next<BuyResult>();
    // Redraws from the rows at hand; new tier states come with the list that onBuyClicked asked
    // for.
    if (result == BuyResult::Bought)
        reload();
    showResult(result, kResults);
}

/*
 * Builds the cell of one entry, with both its layout and its filling chosen by the entry's kind.
 * The constructor loads the layout and binds its nodes, onFinishedInitialize empties the icon
 * holders, and onResetWnd passes the entry to one of four methods that place icons, set the button
 * and write the claims left. A tap only hands the entry to the drawClicked callback; the cell
 * changes no counts itself.
 */
#include "Game/commerce/activity/QOR_ActivityNodeDraw.h"

#include "Game/commerce/activity/QOR_ActivityCallBackProcess.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/data/QOR_ItemTemplate.h"
#include "Game/items/data/QOR_ItemTemplateData.h"

using namespace activity;

namespace {

constexpr int kNameFlags = 18;

} // namespace

// The base class is initialised before m_draw, so the layout is chosen from the parameter, which
// is moved from only afterwards.
QOR_ActivityNodeDraw::QOR_ActivityNodeDraw(RefPtr<QOR_ActivityDraw> draw)
    : QOR_ResWindow(layoutOf(draw.get())), m_draw(std::move(draw))
{
    bindSize("size");
    QOR_BIND(m_pMutilCollect, m_pCancollect, m_pCollectBt);
    bindMembers("m_pIcon{}", m_icons, 0);
    QOR_BIND_OPTIONAL(m_pDescPart);
    QOR_TAP(onClickCollect);
    // An entry of a description activity shares the description's layout, whose recharge button it hides.
    if (m_draw && m_draw->getType() == Kind::Description)
        bindTap("onReChargeClicked", [] {});
}

std::string QOR_ActivityNodeDraw::layoutOf(const QOR_ActivityDraw* draw)
{
    // A cell without an entry counts as ConsumeBack, so one made with the default argument gets a
    // layout too. A kind outside the list ends in the same layout.
    switch (draw ? draw->getType() : Kind::ConsumeBack) {
    case Kind::Description: return "res/activity_node_des.ccbi";
    case Kind::Exchange: return "res/activity_node_exchange.ccbi";
    case Kind::TotalPay: return "res/activity_node_totalpay.ccbi";
    case Kind::SpecificPay: return "res/activity_node_specificpay.ccbi";
    case Kind::PayDays: return "res/activity_node_paydays.ccbi";
    case Kind::ExchangeMore: return "res/activity_node_exchangemore.ccbi";
    case Kind::TotalConsume: return "res/activity_node_totalconsume.ccbi";
    case Kind::Get: return "res/activity_node_get.ccbi";
    default: return "res/activity_node_consumeback.ccbi";
    }
}

RefPtr<QOR_ActivityNodeDraw> QOR_ActivityNodeDraw::create(const RefPtr<QOR_ActivityDraw>& draw)
{
    return make<QOR_ActivityNodeDraw>(draw);
}

void QOR_ActivityNodeDraw::onFinishedInitialize()
{
    if (m_pDescPart)
        m_pDescPart->setVisible(false);
    // The filling methods only add icons, so they count on holders that have been emptied.
    for (const RefPtr<Node>& icon : m_icons)
        icon->removeAllChildren();
    onResetWnd();
}

void QOR_ActivityNodeDraw::onResetWnd()
{
    if (!m_draw)
        return;
    m_pMutilCollect->setText(m_draw->getDescription());
    // Description, TotalPay, SpecificPay, PayDays, TotalConsume and ConsumeBack share the default
    // method.
    switch (m_draw->getType()) {
    case Kind::Exchange: return AtcivityType1();
    case Kind::ExchangeMore: return AtcivityType5();
    case Kind::Get: return AtcivityType7();
    default: return AtcivityType2346();
    }
}

void QOR_ActivityNodeDraw::showClaims()
{
    const u16 maximum = m_draw->getMaxDrawTimes();
    // The no-limit value gets a text of its own, as it would otherwise read as a count out of
    // 65535. In other cases the claims left come first: a maximum of 5 with 2 taken shows 3/5.
    if (maximum == kUnlimited)
        m_pCancollect->setText(getMsg(text::Unlimited));
    else
        m_pCancollect->setText(std::to_string(int(maximum) - int(m_draw->getAlreadyDrawTimes())) + "/" +
                               std::to_string(maximum));
}

void QOR_ActivityNodeDraw::addItem(const QOR_RewardData& reward, Node* node) const
{
    const auto icon = QOR_NodeIconUnit::createByTid(reward.getValue(), reward.getType());
    if (!icon)
        return;
    icon->setDetail(1, 1, reward.getCount(), kNameFlags);
    if (node)
        node->addChild(icon);
}

void QOR_ActivityNodeDraw::addRewards(const QOR_RewardInfo& rewards, std::size_t first)
{
    std::size_t slot = first;
    for (const RefPtr<QOR_RewardData>& reward : rewards.getRewardArray()) {
        if (slot >= m_icons.size())
            return;
        // The slot moves on only for a reward that has a count, so empty ones leave no gap: counts
        // 5, 0 and 2 from slot 0 fill slots 0 and 1. Rewards beyond the last holder are not shown.
        if (reward->getCount() != 0)
            addItem(*reward, m_icons[slot++]);
    }
}

void QOR_ActivityNodeDraw::AtcivityType2346()
{
    addRewards(m_draw->getRewardInfo(), 0);
    // Here the server's number of open claims decides, not the maximum less those taken: an entry
    // with 0 of 5 taken stays closed while that number is 0.
    if (m_draw->getCanDrawTimes() == 0)
        m_pCollectBt->setEnabled(false);
    showClaims();
}

void QOR_ActivityNodeDraw::AtcivityType7()
{
    addRewards(m_draw->getRewardInfo(), 0);
    // Only the number of claims taken counts for this kind. No special case is needed for
    // kUnlimited, since any count below 65535 passes.
    m_pCollectBt->setEnabled(m_draw->getAlreadyDrawTimes() < m_draw->getMaxDrawTimes());
    showClaims();
}

void QOR_ActivityNodeDraw::AtcivityType1()
{
    m_pCollectBt->setEnabled(m_draw->getMaxDrawTimes() > m_draw->getAlreadyDrawTimes());
    showClaims();
    if (m_draw->getExtraRewards().empty())
        return;
    // The cost takes the holders from 0 on, while the last holder, index 3, is used for the first
    // reward given.
    addRewards(*m_draw->getExtraRewards().front(), 0);
    const RewardList& given = m_draw->getRewardInfo().getRewardArray();
    if (!given.empty() && given.front()->getCount() != 0)
        addItem(*given.front(), m_icons[3]);
}

void QOR_ActivityNodeDraw::AtcivityType5()
{
    m_pCollectBt->setEnabled(m_draw->getMaxDrawTimes() > m_draw->getAlreadyDrawTimes());
    showClaims();
    if (!m_draw->getExtraRewards().empty()) {
        const RewardList& cost = m_draw->getExtraRewards().front()->getRewardArray();
        if (!cost.empty() && cost.front()->getCount() != 0) {
            addItem(*cost.front(), m_icons[0]);
            // What the player holds must cover one exchange. At a cost of 10, holding 9 turns the
            // button off even with claims left. This follows the check of the claim limit, so it
            // can close the button but not reopen it.
            if (getSelfNum(cost.front()->getValue()) < cost.front()->getCount())
                m_pCollectBt->setEnabled(false);
        }
    }
    // Holder 0 belongs to the cost, so the rewards start at 1 and at most three are shown.
    addRewards(m_draw->getRewardInfo(), 1);
}

u32 QOR_ActivityNodeDraw::getSelfNum(u32 templateId)
{
    const auto& role = instance<QOR_RoleData>();
    // Currencies are counted on the role and not among the items, so their ids are dealt with
    // before the template lookup.
    switch (templateId) {
    case reward::Coin: return role.getCoin();
    // Gold is kept as two amounts, and a cost is compared with their sum: 30 and 20 cover a cost
    // of 50.
    case reward::Gold: return role.getGold() + role.getGoldBonus();
    case reward::Berry: return role.getBadge();
    default: break;
    }
    const QOR_ItemTemplate* kind = findItemTemplate(templateId);
    // The item count is looked up by type as well as id, and the type comes from the template. An
    // id without a template counts as 0 held, so a cost in it closes the button.
    return kind ? instance<QOR_ItemDataCenter>().getItemCountByTid(kind->getType(), u16(templateId)) : 0;
}

void QOR_ActivityNodeDraw::onClickCollect()
{
    if (m_draw && m_process && m_process->drawClicked)
        m_process->drawClicked(*m_draw);
}

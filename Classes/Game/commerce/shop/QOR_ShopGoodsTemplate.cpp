/*
 * Reads one goods entry from XML and answers how many may still be bought and whether the player
 * passes its gates. The bought counts are not read from the file; they start at 0 and are set from
 * outside. An overall limit takes precedence over a daily one when the rest is worked out.
 */
#include "Game/commerce/shop/QOR_ShopGoodsTemplate.h"

#include "Game/arena/ladder/QOR_FunctionPvp.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/role/QOR_RoleData.h"

#include <algorithm>

bool QOR_ShopGoodsTemplate::readXmlNode(const QOR_XmlNode& node)
{
    node.read("GoodsID", m_goodsId);
    node.read("BuyNum", m_buyNum);
    node.read("BuyNumEveryDay", m_buyNumPerDay);
    node.read("Price", m_price);
    node.read("Star", m_star);
    node.read("MoneyType", m_coinType);
    node.read("needVipLevel", m_vipLimit);
    node.read("needPvPLevel", m_pvpLimit);
    node.read("ifBulk", m_bulk);
    node.read("GoodsIcon", m_icon);
    node.read("GoodsDescription", m_desc);
    node.read("GoodsName", m_name);
    m_rewards = node.readNodesByName<QOR_ShopGoodsRewardTemplate>("Reward");
    return true;
}

i32 QOR_ShopGoodsTemplate::getBuyCountLeft() const
{
    // More may have been bought than the limit allows now; that leaves none, not an unlimited supply.
    if (m_buyNum != shop::kNoLimit)
        return std::max(m_buyNum - m_realBuyNum, 0);
    // Reached without an overall limit: a daily limit of 3 with 1 bought today leaves 2.
    if (m_buyNumPerDay == shop::kNoLimit)
        return shop::kNoLimit;
    return std::max(m_buyNumPerDay - m_realBuyNumPerDay, 0);
}

bool QOR_ShopGoodsTemplate::vipCheck() const
{
    return int{instance<QOR_RoleData>().getVipLevel()} >= int{m_vipLimit};
}

bool QOR_ShopGoodsTemplate::pvpCheck() const
{
    if (!findFunction<QOR_FunctionPvp>())
        return false;
    // A smaller rank number is better: with a limit of 100, a best rank of 80 passes and 120
    // fails. Ask hasPvPLimit first, since the no-limit value is not a rank to compare with.
    return int{m_pvpLimit} >= int{instance<QOR_RoleData>().getBestPvpRank()};
}

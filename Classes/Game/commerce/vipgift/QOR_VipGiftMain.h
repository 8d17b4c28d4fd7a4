/*
 * Ties a list of shop packs to a table view and offers handlers for drawing the daily reward,
 * buying a pack, recharging and closing. The packs live in one list, which the table's source is
 * built on and which callers can read. Replies to a draw and to a purchase come in through their
 * own receivers.
 */
#pragma once

#include "Game/commerce/shop/QOR_ShopGoodsTemplate.h"
#include "Game/commerce/vipgift/VipGiftIds.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionVipGift;

/// The day's VIP reward above the VIP packs, with the way to the next VIP level.
class QOR_VipGiftMain : public FeatureWindow<QOR_FunctionVipGift> {
public:
    static constexpr int kDailyNodeTag = 8888;

    QOR_VipGiftMain();

    void onResetWnd() override;
    void onBuyGift(u16 goodsId);
    // Refers to the window's own list, so it must not be kept beyond the window's life.
    const RefList<QOR_ShopGoodsTemplate>& getPacks() const { return m_packs; }

private:
    void onFinishedInitialize() override;
    void getDailyRewardClicked();
    void onVipClicked();
    void onCloseClicked();
    void onRechargedClicked();
    RefPtr<Node> createVipGiftNode(const RefPtr<QOR_ShopGoodsTemplate>& pack);
    void recvDailyVipDraw(const vipgift::DrawReply& reply);
    void recvShopBuy(const shop::BuyReply& reply);
    void resetData();

    RefList<QOR_ShopGoodsTemplate> m_packs;
    // Members are constructed in declaration order, so m_packs has to stay above the source that
    // is initialised from it.
    QOR_TableViewDataSource<RefPtr<QOR_ShopGoodsTemplate>> m_source{m_packs};
    RefPtr<TableView> m_table;

    RefPtr<Node> m_pNodeDailyVipReward;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Label> m_pLableVipInfo;
    RefPtr<Label> m_pLableTitle;
    RefPtr<Node> m_pNodeVip;
    RefPtr<Node> m_pNodeProgressbar;
    RefPtr<Node> m_pNodeVipLevelStatus;
    RefPtr<Node> m_pNodeMaxVipLevel;
    RefPtr<Label> m_pLabelCurrentVipLevel;
    RefPtr<Label> m_pLabelNextLevelNeed;
    RefPtr<Label> m_pLabelNextVipLevel;
};

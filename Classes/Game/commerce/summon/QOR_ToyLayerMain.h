#pragma once

#include "Game/commerce/summon/SummonIds.h"
#include "Game/core/reward/QOR_RewardInfo.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionToy;

/// The summon page: an item draw, one gold draw and ten, with the free draws' timers and the sale's discount.
/// A draw plays its effect over the whole scene and then opens its result.
class QOR_ToyLayerMain : public FeatureWindow<QOR_FunctionToy> {
public:
    /// How long the draw's effect plays before the result opens.
    static constexpr float kEffectSeconds = 2.5f;

    QOR_ToyLayerMain();

    void onResetWnd() override;

    /// Draws again as the last draw did; nothing while a draw is under way.
    void CallMore();

protected:
    void onFinishedInitialize() override;

private:
    void onItemCallClicked();
    void onCallOneClicked();
    void onCallTenClicked();
    void draw(summon::DrawKind kind);
    summon::DrawKind itemDrawKind() const;
    void RecvBoxShop(QOR_MsgBuffer& reply);
    void onFreeTime();
    void playEffect();
    void skip();
    void openResult();
    void updateTime();
    void check();

    int m_freeCountdown = 0;
    int m_buyCountdown = 0;
    summon::DrawKind m_lastKind = summon::DrawKind::One;
    bool m_ready = true;
    RefList<QOR_RewardInfo> m_rewards;

    RefPtr<Label> m_pLabelItemCost;
    RefPtr<Label> m_pLabelSelfItem;
    RefPtr<Label> m_pLabelCallOneCost;
    RefPtr<Label> m_pLabelCallTenCost;
    RefPtr<Label> m_pLabelCallTenCostNow;
    RefPtr<Node> m_pNodeDiscount;
    RefPtr<Label> m_pLabelDiscount;
    RefPtr<Label> m_pLabelPubDis;
    RefPtr<Label> m_pLabelDiscountTime;
    RefPtr<Node> m_pNodeON;
    RefPtr<Node> m_pNodeOFF;
    RefPtr<Label> m_pLabelFreeTimes;
    RefPtr<Node> m_pNodeFreeTime;
    RefPtr<Label> m_pLabelFreeRemainTime;
    RefPtr<Sprite> m_pSpriteNormalCall;
    RefPtr<Node> m_pNodeBuyTime;
    RefPtr<Label> m_pLabelBuyRemainTime;
    RefPtr<Node> m_pNodeFlag1;
    RefPtr<Sprite> m_pSpriteBuyCall;
    RefPtr<Node> m_pNodeFlag;
    RefPtr<Node> m_pEffect;
};

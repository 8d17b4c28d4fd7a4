#pragma once

#include "Game/commerce/fishing/FishingIds.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_CustomWindow;
class QOR_FunctionCheckCase;

/// The fishing page: one cast per tap, or from a VIP level on one after another by themselves, each spending a
/// discovery time. Without times it offers more.
class QOR_CheckCaseLayerMain : public FeatureWindow<QOR_FunctionCheckCase> {
public:
    QOR_CheckCaseLayerMain();

    bool isAutoFishing() const { return m_auto; }

protected:
    void onFinishedInitialize() override;
    void onExit() override;

private:
    void explore();
    void showAddTimes();
    void updateTime();
    void action();
    void onAnimationDone();
    void sleep();
    void resetAutoJump();
    void onAotuFishingClicked();
    void onCheckCaseClicked();
    void RecvExploreOne(QOR_MsgBuffer& reply);
    void showBuyMark();
    void onLevelUp();

    bool m_casting = false;
    bool m_auto = false;
    RefPtr<QOR_CustomWindow> m_stamp;

    RefPtr<Node> m_pNodeShowBuy;
    RefPtr<Label> m_pTextEnableVip;
    RefPtr<Node> m_pNodeLand;
    RefPtr<Menu> m_pAutoFishing;
    RefPtr<MenuItem> m_pAutoFishingItem;
    RefPtr<Label> m_pTextRecover;
    RefPtr<Label> m_pTextDiscoveryTimes;
    RefPtr<Sprite> m_pSpriteChoosed;
    RefPtr<Node> m_pArmSleep;
    RefPtr<Node> m_pArmParent;
};

#pragma once

#include "Game/commerce/sign/QOR_SignTomorrowReward.h"
#include "Game/core/window/QOR_ResWindow.h"

/// Shows a new player what the next sign-in brings, and how long until it can be had.
class QOR_SignLayerTomorrow : public QOR_ResWindow {
public:
    QOR_SignLayerTomorrow();

    static RefPtr<QOR_SignLayerTomorrow> createWithData(QOR_SignTomorrowReward* reward);

    /// None shows only the wait.
    void setTomorrowReward(QOR_SignTomorrowReward* reward) { m_reward = reward; }
    /// Whether today's sign-in is still to be taken.
    void setIsOpen(bool open) { m_isOpen = open; }
    void onResetWnd() override;

private:
    void countDown();
    void showLeft();
    void showReward();
    void onKnownClicked() { popWindow(); }
    void onCloseClicked() { popWindow(); }

    RefPtr<QOR_SignTomorrowReward> m_reward;
    bool m_isOpen = true;
    i64 m_secondsLeft = 0;

    RefPtr<Node> m_pNodeItem;
    RefPtr<Node> m_pNodeItemName;
    RefPtr<Sprite> m_pSpriteLevel4;
    RefPtr<Sprite> m_pSpriteLevel5;
    RefPtr<Sprite> m_pSpritePartner;
    RefPtr<Sprite> m_pSpriteWeapon;
    RefPtr<Button> m_pBtnKnown;
    RefPtr<Menu> m_pMenuClose;
    RefPtr<Label> m_pLabelLeftTime;
};

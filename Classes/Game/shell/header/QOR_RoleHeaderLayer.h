#pragma once

#include "Engine/gfx/ProgressBar.h"
#include "Game/core/window/QOR_MsgWindow.h"
#include "Game/shell/settings/SettingsIds.h"

/// The bar at the top of the main scene: who the player is and what the player holds.
class QOR_RoleHeaderLayer : public QOR_MsgWindow {
public:
    QOR_RoleHeaderLayer();

    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void onRenameReply();
    void showName();
    void showValues();
    void updataExp();
    void onChangeHeadReply(const settings::ChangeHeadReply& reply);
    void onHeadClikced();
    void onEnergyClicked();

    RefPtr<engine::ProgressBar> m_expBar;
    RefPtr<Sprite> m_pRoleFace;
    RefPtr<Sprite> m_pSpriteExp;
    RefPtr<Label> m_pLabelGold;
    RefPtr<Label> m_pLabelCoin;
    RefPtr<Label> m_pLabelEnergy;
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelLv;
    RefPtr<Label> m_pLabelFightPower;
    RefPtr<Label> m_pLabelVipLevel;
};

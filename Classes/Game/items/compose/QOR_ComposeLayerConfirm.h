#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// Asks before composing, with the price and the cool-down that will follow. Set it up, then call `onResetWnd`.
class QOR_ComposeLayerConfirm : public QOR_ResWindow {
public:
    QOR_ComposeLayerConfirm();

    void setLabelTarget(const UiText& question) { m_pLabelTarget->setText(question.str()); }
    void setCoinCost(u64 coins) { m_coinCost = coins; }
    void setCD(u16 hours) { m_coolDown = hours; }
    /// Runs when the player agrees and can pay.
    void setComposeClicked(Callback onAgreed) { m_onAgreed = std::move(onAgreed); }

    void onResetWnd() override;

private:
    bool canPay() const;
    void onConfirmClicked();

    u64 m_coinCost = 0;
    u16 m_coolDown = 0;
    Callback m_onAgreed;

    RefPtr<Label> m_pLabelTarget;
    RefPtr<Label> m_pLabelCD;
    RefPtr<Label> m_pLabelCoinCost;
};

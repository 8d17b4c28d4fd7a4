/*
 * Pairs two requests with their reply handlers: onChooseYes and onChooseNO lead to onSetSkip, and
 * onCommitClicked leads to onCollect. Both handlers can redraw through onResetWnd, which ends in
 * showEarnings.
 */
#pragma once

#include "Game/battle/expedition/CrusadePopup.h"

/// Switches the expedition's skipping on or off, and collects the energy that skips have earned.
class QOR_CrusadeLayerSkip : public CrusadePopup {
public:
    QOR_CrusadeLayerSkip();

    static RefPtr<QOR_CrusadeLayerSkip> create(QOR_FunctionCrusade& expedition)
    {
        return expedition.makeWindow<QOR_CrusadeLayerSkip>();
    }

    void onResetWnd() override;

private:
    bool hasSkipVip() const;
    void showEarnings();
    void onSetSkip(const expedition::Outcome<expedition::SetSkipResult>& reply);
    void onCollect(const expedition::Outcome<expedition::CollectResult>& reply);

    void onChooseYes();
    void onChooseNO();
    void onCommitClicked();

    RefPtr<Sprite> m_pSprNo;
    RefPtr<Sprite> m_pSprYes;
    RefPtr<Label> m_pLabelSet;
    // Frames the earnings text: its width is handed to the text, which is centred in it.
    RefPtr<NineSlice> m_pSprContion;
    RefPtr<Button> m_pBtnGet;
};

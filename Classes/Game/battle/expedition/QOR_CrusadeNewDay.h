/*
 * Shows one fixed text in a full-screen modal window that the player closes; it sends no request
 * and reads nothing of the expedition's state.
 */
#pragma once

#include "Game/battle/expedition/ExpeditionIds.h"
#include "Game/core/window/QOR_ResWindow.h"

/// Tells the player that the expedition's road has been laid anew.
class QOR_CrusadeNewDay : public QOR_ResWindow {
public:
    QOR_CrusadeNewDay() : QOR_ResWindow("res/crusade_layer_texture.ccbi", Modal::FullScreen)
    {
        QOR_BIND(m_pLabelText);
        bindClose("onCloseClicked");
    }

    static RefPtr<QOR_CrusadeNewDay> create() { return make<QOR_CrusadeNewDay>(); }

    void onResetWnd() override { m_pLabelText->setText(getMsg(expedition::text::NewDay)); }

private:
    RefPtr<Label> m_pLabelText;
};

/*
 * Shows the rules text for evolving and awakening in a popup that closes by its button or by a tap
 * outside, and it needs no data from its opener.
 */
#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/partners/evolve/EvolveIds.h"

/// The popup that explains evolving and awakening.
class QOR_LayerCardEnhanceInfo : public QOR_ResWindow {
public:
    QOR_LayerCardEnhanceInfo() : QOR_ResWindow("res/card_main_grow_reset_info.ccbi", Modal::TapOutsideCloses)
    {
        QOR_BIND(m_pLabelBody);
        bindClose("onCloseClickInfo");
    }

    void onResetWnd() override { m_pLabelBody->setText(getMsg(evolve::text::Rules)); }

private:
    RefPtr<Label> m_pLabelBody;
};

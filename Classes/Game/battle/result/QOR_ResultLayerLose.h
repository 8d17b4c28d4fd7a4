#pragma once

#include "Game/battle/result/ResultWindow.h"
#include "Game/core/function/FunctionType.h"

/// The defeat window, which points the way to stronger equipment and partners.
class QOR_ResultLayerLose : public ResultWindow {
public:
    QOR_ResultLayerLose();

    void onResetWnd() override;

    /// Puts a second button, for comparing the lineups, beside the one that leaves.
    void showOnceMoreButton();
    void setOnceMoreCallback(Callback onTap) { m_onOnceMore = std::move(onTap); }

private:
    void onFinishedInitialize() override;
    void onOnceMoreClicked();
    void improve(FunctionType feature);

    Callback m_onOnceMore;
    bool m_improving = false;
    RefPtr<Node> m_pNodeUpdate;
    RefPtr<Button> m_pBtnCenter;
    RefPtr<Button> m_pBtnOnceMore;
    RefPtr<Button> m_pBtnRight;
};

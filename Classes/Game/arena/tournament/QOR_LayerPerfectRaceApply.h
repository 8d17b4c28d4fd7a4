#pragma once

#include "Game/arena/tournament/QOR_PerfectRaceInterface.h"
#include "Game/core/window/FeatureWindow.h"

/// The tournament during the sign-up: the time left to sign up, the sign-up itself, the automatic sign-up and the
/// last champion.
class QOR_LayerPerfectRaceApply : public FeatureWindow<QOR_PerfectRaceInterface> {
public:
    QOR_LayerPerfectRaceApply();
    ~QOR_LayerPerfectRaceApply() override;

    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void updateTime();

    void onSignClicked();
    void onAutoSignClicked();
    void onRaceRuleClicked();

    void recv_race_sign(const tournament::SignReply& reply);
    void recv_race_info();
    void recv_auto_sign(const tournament::SignReply& reply);

    bool m_counted = false;
    bool m_counting = false;
    RefPtr<MenuItem> m_pMenuAuto;
    RefPtr<Label> m_ttfTimeTitle;
    RefPtr<Label> m_ttfTime;
    RefPtr<Label> m_ttfSigned;
    RefPtr<Node> m_btnSign;
    RefPtr<Node> m_nodeLastKing;
    RefPtr<Label> m_ttfLastKingName;
};

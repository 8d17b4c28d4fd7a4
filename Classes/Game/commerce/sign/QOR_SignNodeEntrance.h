#pragma once

#include "Game/shell/entrance/QOR_NodeHoverEntry.h"

/// The sign-in's icon on the home screen. On a role's first day it counts down to midnight, when the next sign-in
/// opens.
class QOR_SignNodeEntrance : public QOR_NodeHoverEntry {
public:
    void onResetWnd() override;
    /// The countdown's, while it runs.
    float reachBelowIcon() const override { return m_reachBelow; }

protected:
    /// Opens the sign-in over whatever is shown.
    void onEnterFunction(QOR_ResultDetail& detail) override;

private:
    void countDown();

    i64 m_secondsLeft = 0;
    RefPtr<Label> m_countDown;
    float m_reachBelow = 0;
};

#pragma once

#include "Game/shell/entrance/EntranceWindow.h"

/// The round icon that hangs on the home screen for an activity, a gift or an offer.
class QOR_NodeHoverEntry : public EntranceWindow {
public:
    /// Without `replace` the feature opens over the home screen.
    explicit QOR_NodeHoverEntry(bool replace = true);

    void onResetWnd() override;
    virtual void onEntranceClicked();

    /// Both change only the look: a locked icon still takes a tap and says why it is locked.
    void enable();
    void disable();
    void showEffect();
    void hideEffect();
    /// How far what the entrance shows under its icon reaches below the icon's picture, before scaling. The home
    /// screen keeps the next row of icons clear of it.
    virtual float reachBelowIcon() const { return 0; }

protected:
    void onFinishedInitialize() override;
    /// Opens the feature once the tap has passed the gate. The message of a `detail` with a code is shown.
    virtual void onEnterFunction(QOR_ResultDetail& detail);
    /// Puts the second badge on the icon's upper right corner.
    void adjustFlag();

    RefPtr<Node> m_pNodeEvent;
    RefPtr<Menu> m_scroller;
    RefPtr<MenuItem> m_pMenuItemImage;
    RefPtr<Sprite> m_pNameLabel;
    RefPtr<Node> m_pNodeFlag1;
    RefPtr<Label> m_pTxtFlag1;
    /// The red point.
    RefPtr<Node> m_pNodeFlag2;
    RefPtr<Label> m_pTxtFlag2;

private:
    bool m_replace;
};

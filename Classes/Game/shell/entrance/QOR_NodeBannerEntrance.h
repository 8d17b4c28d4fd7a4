#pragma once

#include "Game/shell/entrance/EntranceWindow.h"

/// A wide entrance for a list, which can be highlighted. While its feature is locked it ignores taps.
class QOR_NodeBannerEntrance : public EntranceWindow {
public:
    QOR_NodeBannerEntrance();

    static Size getNodeSize() { return nodeSizeOf<QOR_NodeBannerEntrance>(); }

    void onResetWnd() override;
    void enable();
    void disable();
    /// Shows or hides the highlight.
    void activate(bool active);

protected:
    void onFinishedInitialize() override;

private:
    void setOpen(bool open);
    void onEnterClicked();
    void goFunction();

    RefPtr<Menu> m_pNodeMenu;
    RefPtr<MenuItem> m_pMenuItemImage;
    RefPtr<Node> m_pNodeActivate;
    bool m_enabled = false;
};

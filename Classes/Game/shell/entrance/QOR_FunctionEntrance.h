#pragma once

#include "Game/shell/entrance/EntranceWindow.h"

/// The ordinary button that opens a feature, with two badges and a sparkle that are hidden at first.
/// A controller makes one with `makeWindow<QOR_FunctionEntrance>()`, or derives from it to drive the badges.
class QOR_FunctionEntrance : public EntranceWindow {
public:
    /// A layout other than the usual one may lack any member.
    explicit QOR_FunctionEntrance(std::string layoutPath = "res/main_node_structure.ccbi");

    void onResetWnd() override;
    /// Opens the feature, unless it is locked or on screen already.
    virtual void onEntranceClicked();

    void enable();
    void disable();
    void setMenuEnable(bool enabled);
    /// The look while pressed: `MenuItem::kShrink`, `kDarken`, both or 0.
    void setMenuStyle(int style);
    void showEffect();
    void hideEffect();

protected:
    void onFinishedInitialize() override;

    /// Both put the badges on the icon's upper right corner, the second further in.
    void adjustFlag();
    void adjustFlagNew();
    /// While pressed, the icon shows the picture of that state.
    void setPressedPicture(MenuItem::State source);

    RefPtr<Menu> m_pNodeMenu;
    RefPtr<MenuItem> m_pMenuIcon;
    RefPtr<NineSlice> m_pSpriteNameBg;
    RefPtr<Sprite> m_pSpriteName;
    RefPtr<Node> m_pNodeEffect;
    /// The red point.
    RefPtr<Node> m_pNodeFlag1;
    RefPtr<Label> m_pLabelFlag1;
    RefPtr<Node> m_pNodeFlag2;
    RefPtr<Label> m_pLabelFlag2;
    RefPtr<Sprite> m_pSpirteIcon;

private:
    void setIconPicture(MenuItem::State state, std::string_view name);
    void setOpenLook(bool open);
    void setEffectRunning(bool running);
    void placeFlags(Vec2 inset);

    /// Where the layout has the first badge, so that placing the badges again does not move them on.
    Vec2 m_flagOrigin;
};

#pragma once

#include "Game/core/icons/CenteredWidget.h"

namespace engine {
class BitmapLabel;
}

/// The square icon of an item or a partner: its picture in the frame of its star grade. It is 96 x 96 and centred
/// on its origin; a count reaches 17 points beyond its right edge. Journeys tap it as "onIconClicked".
class QOR_IconNodeBase : public CenteredWidget {
public:
    static constexpr Size kSize{96, 96};

    bool init() override;

    /// Off, a tap goes to whatever lies under the icon.
    void setTouchEnableEx(bool enabled);
    /// Whether the icon keeps its taps to itself. A drag scrolls the list around it either way.
    void enableScroll(bool swallows);
    /// A text across the foot of the icon.
    void setTitle(const UiText& title);
    /// 0 hides the count.
    void setNumStatus(u32 count);
    /// The debris mark.
    void enableShadow(bool shown);
    /// The shimmer of a part of an active suit.
    void enableSuitActivaty(bool active);

protected:
    QOR_IconNodeBase();

    void onFinishedInitialize() override;
    virtual void invokeIconClick() = 0;

    RefPtr<Sprite> m_background;
    RefPtr<Sprite> m_frame;
    RefPtr<Sprite> m_picture;

private:
    void loadUI();
    void addTapArea(Node& container);

    RefPtr<Node> m_debrisMark;
    RefPtr<Label> m_title;
    RefPtr<engine::BitmapLabel> m_count;
    RefPtr<Menu> m_menu;
};

#pragma once

#include "Game/core/Ui.h"

/// A carousel: menu items on an ellipse, larger towards the front, that a sideways drag turns. Angles are in
/// radians, and item 0 is in front at angle 0.
class QOR_LayerRotateMenu : public engine::Layer {
public:
    /// An item with a higher tag stands for an empty place, and is drawn small.
    static constexpr int kLastFilledTag = 99;

    QOR_LayerRotateMenu();

    /// Spreads the items anew, and turns back to the first.
    void addMenuItem(const RefPtr<MenuItem>& item);
    /// The nth of these lies over the nth item, and the nth shadow under it.
    void addLimitSprite(const RefPtr<Sprite>& sprite);
    void addShadowPlayerSprite(const RefPtr<Sprite>& sprite);

    float getAngle() const { return m_angle; }
    void setAngle(float angle) { m_angle = angle; }
    void reset() { m_angle = 0; }
    float getUnitAngle() const { return m_unitAngle; }
    void setUnitAngle(float angle) { m_unitAngle = angle; }
    void setAnimationDuration(float seconds) { m_animationSeconds = seconds; }
    float disToAngle(float distance) const;
    /// The item in front; null without items.
    MenuItem* getCurrentItem() const;

    void updatePosition();
    /// Eases the items into their places, then marks the one in front as selected.
    void updatePositionWithAnimation();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    /// A place on the ellipse; `nearness` runs from -1 at the back to 1 in front.
    struct Place {
        Vec2 position;
        int z;
        float nearness;
    };

    Place placeOf(std::size_t index, float centerHeight) const;
    MenuItem* itemAt(Vec2 world) const;
    /// Snaps to a whole item, leaning the way of the drag.
    void rectify(bool forward);
    void actionEndCallBack();

    RefList<MenuItem> m_items;
    RefList<Sprite> m_limits;
    RefList<Sprite> m_shadows;
    RefPtr<MenuItem> m_touched;
    float m_angle = 0;
    float m_unitAngle = 0;
    float m_animationSeconds = 0;
};

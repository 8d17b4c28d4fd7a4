#pragma once

#include "Game/core/window/QOR_LayerUnTouchable.h"

/// An invisible blocker that lets touches through a rectangular hole only.
class QOR_LayerRectTutorialUnTouchable : public QOR_LayerUnTouchable {
public:
    explicit QOR_LayerRectTutorialUnTouchable(Size size = engine::screenSize()) : QOR_LayerUnTouchable(size) {}

    float getWidth() const { return m_hole.size.width; }
    void setWidth(float width) { m_hole.size.width = width; }
    float getHeight() const { return m_hole.size.height; }
    void setHeight(float height) { m_hole.size.height = height; }
    /// Places the hole's bottom-left corner, in screen space.
    void setCenter(Vec2 origin) { m_hole.origin = origin; }

    bool onTouchBegan(const engine::Touch& touch) override
    {
        const auto [x, y] = touch.position;
        return x <= m_hole.left() || x >= m_hole.right() || y <= m_hole.bottom() || y >= m_hole.top();
    }

private:
    Rect m_hole{{}, {400, 200}};
};

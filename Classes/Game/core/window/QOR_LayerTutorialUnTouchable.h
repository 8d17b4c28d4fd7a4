#pragma once

#include "Game/core/window/QOR_LayerUnTouchable.h"

/// An invisible blocker that lets touches through a round hole only.
class QOR_LayerTutorialUnTouchable : public QOR_LayerUnTouchable {
public:
    explicit QOR_LayerTutorialUnTouchable(Size size = engine::screenSize()) : QOR_LayerUnTouchable(size) {}

    float getRadius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }
    /// In screen space.
    void setCenter(Vec2 center) { m_center = center; }

    bool onTouchBegan(const engine::Touch& touch) override { return (touch.position - m_center).length() >= m_radius; }

private:
    Vec2 m_center;
    float m_radius = 0;
};

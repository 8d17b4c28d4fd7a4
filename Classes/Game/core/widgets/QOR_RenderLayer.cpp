/*
 * Covers the screen with a dark picture that has a frame-shaped hole.
 */
#include "Game/core/widgets/QOR_RenderLayer.h"

#include "Engine/scene/Scenes.h"

void QOR_RenderLayer::setFileAndPos(engine::Sprite& target, const engine::Picture& frame, engine::Vec2 position,
                                    float scale)
{
    constexpr engine::Color kDim = engine::color::Black.withAlpha(178);
    const engine::Size hole = frame.size() * scale;
    // The hole is placed by its corner: 100 by 60 centred at (300, 200) starts at (250, 170).
    target.setPicture(engine::pictures::withHole(engine::screenSize(), kDim, frame, {position - hole.center(), hole}));
}

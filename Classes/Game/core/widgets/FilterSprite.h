#pragma once

#include "Engine/gfx/Sprite.h"

/// A sprite that is drawn through a colour matrix, mostly to show it in grey.
class FilterSprite : public engine::Sprite {
public:
    using Sprite::Sprite;

    void setFilterMat(const engine::ColorMatrix& matrix) { setColorMatrix(matrix); }
    void setGray(bool gray) { setGrey(gray); }
};

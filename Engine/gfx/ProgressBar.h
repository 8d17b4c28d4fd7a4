#pragma once

#include "Engine/gfx/Picture.h"
#include "Engine/scene/Node.h"

namespace engine {

/// Shows the left part of a picture stretched over the node's size; anchored at its centre, empty at first.
class ProgressBar : public Node {
public:
    explicit ProgressBar(RefPtr<Picture> picture);

    float percent() const { return m_percent; }
    /// Clamped to 0..100; not-a-number is 0.
    void setPercent(float percent);

protected:
    void draw(Canvas& canvas) override;

private:
    RefPtr<Picture> m_picture;
    float m_percent = 0;
};

} // namespace engine

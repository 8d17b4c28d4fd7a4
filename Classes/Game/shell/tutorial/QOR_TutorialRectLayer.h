#pragma once

#include "Game/core/window/QOR_LayerRectTutorialUnTouchable.h"
#include "Game/shell/tutorial/TutorialPointer.h"

/// A pointer whose hole is a band as wide as the screen, with its lower left corner at the node.
class QOR_TutorialRectLayer : public TutorialPointer {
public:
    explicit QOR_TutorialRectLayer(RefPtr<Node> target) : TutorialPointer(std::move(target)) {}

    static RefPtr<QOR_TutorialRectLayer> create(const RefPtr<Node>& target)
    {
        return make<QOR_TutorialRectLayer>(target);
    }

private:
    static constexpr float kBandHeight = 250;

    void onFinishedInitialize() override
    {
        m_blocker->setWidth(size().width);
        m_blocker->setHeight(kBandHeight);
        setNodePos(m_blocker);
    }
    void onPointerMoved(Vec2 point) override { m_blocker->setCenter(point); }

    RefPtr<QOR_LayerRectTutorialUnTouchable> m_blocker = make<QOR_LayerRectTutorialUnTouchable>();
};

#pragma once

#include "Game/shell/tutorial/TutorialPointer.h"

#include <optional>

class QOR_LayerTutorialUnTouchable;

/// Shows the current pointer step: a round hole at its node, its text and, later in the script, the skip button.
class QOR_TutorialPosLayer : public TutorialPointer {
public:
    explicit QOR_TutorialPosLayer(RefPtr<Node> target);

    static RefPtr<QOR_TutorialPosLayer> create(const RefPtr<Node>& target)
    {
        return make<QOR_TutorialPosLayer>(target);
    }

private:
    void onFinishedInitialize() override;
    void onPointerMoved(Vec2 point) override;
    void placeSkip(Vec2 point);
    void onEnter() override;
    void onExit() override;

    RefPtr<Label> m_pLabelText;
    RefPtr<Node> m_pNodeHand;
    RefPtr<QOR_LayerTutorialUnTouchable> m_blocker;
    float m_textDistance = 0;
    /// Where the skip layout puts its button, at the top left.
    std::optional<Vec2> m_skipHigh;
};

#pragma once

#include "Game/core/Ui.h"

/// Turns a horizontal swipe that ends inside it into one of two callbacks. It lets all touches through.
class QOR_FlipWindow : public engine::Layer {
public:
    using Callback = std::function<void(Node& sender)>;

    QOR_FlipWindow();

    void setCallBack(Callback onRight, Callback onLeft);
    /// A swipe must be longer than this.
    float getDelta() const { return m_delta; }
    void setDelta(float delta) { m_delta = delta; }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    Callback m_onRight;
    Callback m_onLeft;
    float m_delta = 100;
};

#pragma once

#include "Game/social/feedback/KeyboardInputLayer.h"

/// The feedback's long text.
class FeedbackTextInput : public KeyboardInputLayer {
protected:
    void onClickTrackNode(bool inside) override;
};

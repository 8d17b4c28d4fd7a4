#pragma once

#include "Game/core/dialogs/PassingText.h"

/// A gain that floats up from the window's position.
class QOR_ShowEnhanceEffect : public PassingText {
public:
    explicit QOR_ShowEnhanceEffect(std::string_view text) : PassingText("res/QV_ui_ScroLL_01.ccbi", text) {}
};

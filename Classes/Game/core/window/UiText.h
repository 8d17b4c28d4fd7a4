#pragma once

#include "Game/core/text/Texts.h"

/// A text for the player, given by its id or as it stands.
class UiText {
public:
    UiText(TextId id) : m_text(getMsg(id)) {}
    UiText(std::string text) : m_text(std::move(text)) {}
    UiText(std::string_view text) : m_text(text) {}
    UiText(const char* text) : m_text(text) {}

    const std::string& str() const { return m_text; }

private:
    std::string m_text;
};

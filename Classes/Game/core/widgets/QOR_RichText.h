#pragma once

#include "Game/core/widgets/QOR_RichElementText.h"

/// Shows coloured text from markup. It is one line unless it has a wrap width, and as tall as its text.
class QOR_RichText : public engine::RichText {
public:
    explicit QOR_RichText(float wrapWidth = 0, float fontSize = 24) : m_fontSize(fontSize) { setWrapWidth(wrapWidth); }

    /// For the text that is added from now on.
    void setFontSize(float size) { m_fontSize = size; }
    /// Adds to what is there; `clear` starts anew.
    void setRichText(std::string_view markup) { append(QOR_RichElementText::parse(markup, m_fontSize)); }
    engine::Size getRealSize() const { return size(); }

private:
    float m_fontSize;
};

#pragma once

#include "Engine/ui/TextField.h"
#include "Game/core/Ui.h"

/// A text field that shows a bar behind what was typed.
class QOR_TextFieldTTF : public engine::TextField {
public:
    using TextField::TextField;

    /// A field whose text wraps in `box`.
    static RefPtr<QOR_TextFieldTTF> textFieldWithPlaceHolder(std::string_view placeholder, Size box,
                                                             engine::Align align, float fontSize);

    void setText(std::string_view text) override;
    /// Makes the bar blink, or takes it away.
    void showAction(bool on);

private:
    void blick();

    bool m_barIsDue = false;
};

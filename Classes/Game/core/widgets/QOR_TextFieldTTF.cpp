/*
 * Shows a bar behind the typed text, and blinks it with a repeating timer that draws the text with
 * and without it by turns.
 */
#include "Game/core/widgets/QOR_TextFieldTTF.h"

namespace {

constexpr std::string_view kBar = "|";
constexpr float kBlinkSeconds = 0.4f;

} // namespace

RefPtr<QOR_TextFieldTTF> QOR_TextFieldTTF::textFieldWithPlaceHolder(std::string_view placeholder, Size box,
                                                                    engine::Align align, float fontSize)
{
    const auto field = make<QOR_TextFieldTTF>(placeholder, fontSize);
    field->setBox(box);
    field->setAlign(align);
    return field;
}

void QOR_TextFieldTTF::setText(std::string_view text)
{
    TextField::setText(text);
    // A change shows the bar at once, without waiting for the next blink.
    showText(kBar);
}

void QOR_TextFieldTTF::showAction(bool on)
{
    if (on) {
        startTimer(&QOR_TextFieldTTF::blick, Timing::every(kBlinkSeconds));
        return;
    }
    // The timer goes first, or a later `blick` would bring the bar back.
    stopAllTimers();
    showText();
}

void QOR_TextFieldTTF::blick()
{
    showText(m_barIsDue ? kBar : "");
    m_barIsDue = !m_barIsDue;
}

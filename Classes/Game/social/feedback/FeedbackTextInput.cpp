/*
 * Opens the keyboard for a tap inside, closes it for another.
 */
#include "Game/social/feedback/FeedbackTextInput.h"

void FeedbackTextInput::onClickTrackNode(bool inside)
{
    if (QOR_TextFieldTTF* field = getTextField())
        inside ? field->attachKeyboard() : field->detachKeyboard();
}

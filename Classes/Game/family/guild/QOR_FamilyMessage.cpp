/*
 * Gets a text in two steps: the header's range check turns the number into a text id, and textOf
 * fetches the text.
 */
#include "Game/family/guild/QOR_FamilyMessage.h"

#include "Game/core/text/Texts.h"

namespace {

std::string textOf(TextId id)
{
    // 0 marks a number out of range, so it never reaches getMsg.
    return id == 0 ? std::string() : getMsg(id);
}

} // namespace

std::string QOR_FamilyMessage::getLan(int n) const
{
    return textOf(lanText(n));
}

std::string QOR_FamilyMessage::getRequestCode(int n) const
{
    return textOf(requestCodeText(n));
}

std::string QOR_FamilyMessage::getTitle(int n) const
{
    return textOf(titleText(n));
}

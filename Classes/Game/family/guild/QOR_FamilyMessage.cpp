#include "Game/family/guild/QOR_FamilyMessage.h"

#include "Game/core/text/Texts.h"
#include "Game/family/guild/GuildIds.h"

namespace {

TextId inFamily(TextId first, int count, int n)
{
    return n >= 0 && n < count ? TextId(first + n) : TextId{0};
}

std::string textOf(TextId id)
{
    return id == 0 ? std::string() : getMsg(id);
}

} // namespace

TextId QOR_FamilyMessage::lanText(int n)
{
    return inFamily(guild::text::LanFirst, guild::text::LanCount, n);
}

TextId QOR_FamilyMessage::requestCodeText(int n)
{
    return inFamily(guild::text::RequestCodeFirst, guild::text::RequestCodeCount, n);
}

TextId QOR_FamilyMessage::titleText(int n)
{
    return inFamily(guild::text::TitleFirst, guild::text::TitleCount, n);
}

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

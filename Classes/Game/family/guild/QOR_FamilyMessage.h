#pragma once

#include "Game/family/guild/GuildIds.h"

/// Turns the guild's small numbers into texts: hints, reply results and family titles. A number outside a family
/// of texts gives an empty text.
class QOR_FamilyMessage {
public:
    std::string getLan(int n) const;
    std::string getRequestCode(int n) const;
    std::string getTitle(int n) const;

    /// The text ids behind them, 0 outside.
    static constexpr TextId lanText(int n) { return inFamily(guild::text::LanFirst, guild::text::LanCount, n); }
    static constexpr TextId requestCodeText(int n)
    {
        return inFamily(guild::text::RequestCodeFirst, guild::text::RequestCodeCount, n);
    }
    static constexpr TextId titleText(int n) { return inFamily(guild::text::TitleFirst, guild::text::TitleCount, n); }

private:
    static constexpr TextId inFamily(TextId first, int count, int n)
    {
        return n >= 0 && n < count ? TextId(first + n) : TextId{0};
    }
};

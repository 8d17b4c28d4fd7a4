#pragma once

#include "Game/core/Types.h"

/// Turns the guild's small numbers into texts: hints, reply results and family titles. A number outside a family
/// of texts gives an empty text.
class QOR_FamilyMessage {
public:
    std::string getLan(int n) const;
    std::string getRequestCode(int n) const;
    std::string getTitle(int n) const;

    /// The text ids behind them, 0 outside.
    static TextId lanText(int n);
    static TextId requestCodeText(int n);
    static TextId titleText(int n);
};

#pragma once

#include "Game/core/config/QOR_Singleton.h"

#include <string>
#include <string_view>
#include <vector>

/// The filter for what players type and what other players send. Texts are UTF-8, and are matched and measured in
/// UTF-16 code units; bytes that are no UTF-8 count as a character that the game cannot show.
class QOR_DirtyWordsManager {
public:
    QOR_DirtyWordsManager();

    /// Appends the words of a table. False when it cannot be read.
    bool loadDirtyWords(std::string_view path);
    void addDirtyWords(std::string_view word);
    void removeDirtyWords(std::string_view word);

    /// Whether a listed word occurs in the text.
    bool checkDirtyWords(std::string_view text) const;
    /// Masks the listed words, in list order. True when there was one.
    bool checkAndReplaceDirtyWords(std::string& text) const;

    /// Masks the characters that the game cannot show. True when there was one.
    static bool replaceUnrecognizeCharCode(std::string& text);
    /// Whether the name holds only ideographs, digits and Latin letters, accented ones too.
    static bool checkName(std::string_view name);
    static bool checkName(std::u16string_view name);
    /// The display width: 1 for each Latin-1 unit and 2 for any other.
    static int getCharCount(std::string_view text);

private:
    std::vector<std::u16string> m_words;
};

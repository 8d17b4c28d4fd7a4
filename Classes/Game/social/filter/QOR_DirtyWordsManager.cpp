/*
 * Masks listed words and unshown characters, checks names and measures widths. Each text is first
 * turned into valid UTF-16, so that one unit can be compared or masked in place, and a text that
 * is changed is turned back into UTF-8 at the end. The word list is filled when the object is
 * made; the static methods do without it.
 */
#include "Game/social/filter/QOR_DirtyWordsManager.h"

#include "Game/core/config/QOR_XmlFile.h"

#include <utf8.h>

#include <algorithm>

namespace {

constexpr char16_t kMask = u'*';
constexpr char16_t kLastNarrow = 0xFF;
constexpr char16_t kFirstIdeograph = 0x4E00;
constexpr char16_t kLastShownIdeograph = 0x9FA5;
constexpr char16_t kLastNameIdeograph = 0x9FFF;
constexpr std::u16string_view kPunctuation = u"。？！，、；：「」『』‘’“”（）〔〕【】—…–．《》〈〉";

std::u16string toUnits(std::string_view text)
{
    // utfcpp throws at a sequence that the end of the text cuts short; one byte more makes it merely invalid.
    std::u16string units = utf8::utf8to16(utf8::replace_invalid(std::string(text) + ' '));
    // Takes off the space added above, which is valid by itself and so is still the last unit.
    units.pop_back();
    return units;
}

std::string toText(const std::u16string& units)
{
    return utf8::utf16to8(units);
}

bool isBetween(char16_t unit, char16_t first, char16_t last)
{
    return unit >= first && unit <= last;
}

// Judges single units. Both halves of a surrogate pair lie outside the shown ranges, so an emoji
// becomes two masks and no lone half is left to break the way back to UTF-8.
bool isUnshown(char16_t unit)
{
    return unit > kLastNarrow && !isBetween(unit, kFirstIdeograph, kLastShownIdeograph) &&
           kPunctuation.find(unit) == kPunctuation.npos;
}

/// The accented Latin letters, which the game shows: Latin-1 from U+00C0 on, less the two signs among them.
bool isAccentedLetter(char16_t unit)
{
    return isBetween(unit, 0xC0, kLastNarrow) && unit != u'\u00D7' && unit != u'\u00F7';
}

bool isAllowedInName(char16_t unit)
{
    return isBetween(unit, kFirstIdeograph, kLastNameIdeograph) || isBetween(unit, u'A', u'Z') ||
           isBetween(unit, u'a', u'z') || isBetween(unit, u'0', u'9') || isAccentedLetter(unit);
}

} // namespace

QOR_DirtyWordsManager::QOR_DirtyWordsManager()
{
    loadDirtyWords("config/dirtywords.xml");
}

bool QOR_DirtyWordsManager::loadDirtyWords(std::string_view path)
{
    const QOR_XmlFile table = QOR_XmlFile::create(path);
    for (const QOR_XmlNode& row : table.select("dirtywords|dirtyword"))
        addDirtyWords(row.queryAttributeByName("word"));
    return !table.getChilden().empty();
}

void QOR_DirtyWordsManager::addDirtyWords(std::string_view word)
{
    // An empty word would occur in every text.
    if (!word.empty())
        m_words.push_back(toUnits(word));
}

void QOR_DirtyWordsManager::removeDirtyWords(std::string_view word)
{
    // Converted as on adding, or the units would not compare equal; a word that was listed twice
    // goes altogether.
    std::erase(m_words, toUnits(word));
}

bool QOR_DirtyWordsManager::checkDirtyWords(std::string_view text) const
{
    const std::u16string units = toUnits(text);
    return std::ranges::any_of(m_words, [&](const std::u16string& word) { return units.find(word) != units.npos; });
}

bool QOR_DirtyWordsManager::checkAndReplaceDirtyWords(std::string& text) const
{
    std::u16string units = toUnits(text);
    bool masked = false;
    for (const std::u16string& word : m_words) {
        // Goes on behind the mask, so that even a word made of mask signs ends the search. Masks
        // keep the length, and later words see them: with "ab" listed before "abc", the text "abc"
        // becomes "**c".
        for (std::size_t at = units.find(word); at != units.npos; at = units.find(word, at + word.size())) {
            units.replace(at, word.size(), word.size(), kMask);
            masked = true;
        }
    }
    text = toText(units);
    return masked;
}

bool QOR_DirtyWordsManager::replaceUnrecognizeCharCode(std::string& text)
{
    std::u16string units = toUnits(text);
    // Asked before the masking, which leaves nothing to find.
    const bool masked = std::ranges::any_of(units, isUnshown);
    std::ranges::replace_if(units, isUnshown, kMask);
    text = toText(units);
    return masked;
}

bool QOR_DirtyWordsManager::checkName(std::string_view name)
{
    return checkName(toUnits(name));
}

bool QOR_DirtyWordsManager::checkName(std::u16string_view name)
{
    // True for an empty name as well, so emptiness is the caller's to check.
    return std::ranges::all_of(name, isAllowedInName);
}

int QOR_DirtyWordsManager::getCharCount(std::string_view text)
{
    int width = 0;
    // "A中" measures 1 + 2 = 3; an emoji of two units measures 4.
    for (const char16_t unit : toUnits(text))
        width += unit > kLastNarrow ? 2 : 1;
    return width;
}

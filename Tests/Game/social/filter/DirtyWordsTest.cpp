/*
 * Checks the chat filter in two parts. The first test stores a word table, which has to happen
 * before the filter is built, and compares what is found with what is masked. The second calls
 * static functions that need no table: they replace characters, judge names and measure width.
 * Both work by UTF-16 code unit, so an emoji counts twice.
 */
#include "Game/social/filter/QOR_DirtyWordsManager.h"
#include "Tests/Support/TableTest.h"

namespace {

using DirtyWords = TableTest;

TEST_F(DirtyWords, ListedWordsAreFoundAndMaskedInListOrder)
{
    // The entry without a word must match nothing. Since a comes before ab in the list, "ab" turns
    // into "*b" and ab no longer matches. The two emoji share their first code unit, so a match
    // has to compare both.
    storeTable("config/dirtywords.xml", R"(<dirtywords><dirtyword/><dirtyword word="a"/><dirtyword word="ab"/>
        <dirtyword word="xx"/><dirtyword word="笨蛋"/><dirtyword word="🐉"/></dirtywords>)");
    const QOR_DirtyWordsManager filter;
    const std::pair<std::string, std::string> kCases[] = {
        {"", ""}, {"Ok", "Ok"}, {"ab", "*b"}, {"xxx a xx", "**x * **"}, {"你笨蛋!", "你**!"}, {"🐉🐊", "**🐊"}};
    for (const auto& [text, expected] : kCases) {
        std::string masked = text;
        EXPECT_EQ(filter.checkDirtyWords(text), text != expected) << text;
        EXPECT_EQ(filter.checkAndReplaceDirtyWords(masked), text != expected) << text;
        EXPECT_EQ(masked, expected);
    }
}

TEST_F(DirtyWords, CharactersAreMaskedCheckedAndMeasuredByCodeUnit)
{
    // Width is 1 for letters such as é and 2 for 龙 or Ж, so "Az09龙" is 4 + 2 = 6. An emoji is two
    // units of 2 each, and each broken UTF-8 piece also counts 2: 2 + 1 + 2 = 5.
    const struct {
        std::string text;
        std::string shown;
        bool isName;
        int width;
    } kCases[] = {
        {"", "", true, 0},
        {"Az09龙", "Az09龙", true, 6},
        {"a b", "a b", false, 3},
        {"é", "é", true, 1},
        {"《龙》…", "《龙》…", false, 8},
        {"\u9FB0", "*", true, 2},
        {"Ж🐉", "***", false, 6},
        {"\xFFx\xE9\xBE", "*x*", false, 5}, // Not UTF-8, and cut short at the end.
        // Accented letters are letters; the signs and spaces among them, and control characters, are not.
        {"ZoëTesterßÀÿ", "ZoëTesterßÀÿ", true, 12},
        {"2×3", "2×3", false, 3},
        {"a\u00A0b", "a\u00A0b", false, 3},
        {"a\tb", "a\tb", false, 3},
    };
    // Being shown and being allowed in a name are separate questions: U+9FB0 is masked but passes
    // as a name, while a space is shown but does not.
    for (const auto& [text, expected, isName, width] : kCases) {
        std::string shown = text;
        EXPECT_EQ(QOR_DirtyWordsManager::replaceUnrecognizeCharCode(shown), text != expected) << text;
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(QOR_DirtyWordsManager::checkName(text), isName) << text;
        EXPECT_EQ(QOR_DirtyWordsManager::getCharCount(text), width) << text;
    }
}

} // namespace

/*
 * Checks how texts are looked up, filled with values and cut to length. `define` stores a table
 * with one text under id 1 and loads it again, so each case starts from its own content. Two ways
 * of filling are covered: the numbered placeholders of the text table and printf-like formats,
 * both of which must cope with values that do not match the text.
 */
#include "Game/core/text/Texts.h"

#include "Game/core/text/QOR_MessageTemplateData.h"
#include "Tests/Support/TableTest.h"

#include <fmt/format.h>

namespace {

class Texts : public TableTest {
protected:
    /// Makes text 1, followed by a second row with the same id, which must lose.
    void define(std::string_view content, int values)
    {
        storeTable("config/localization.xml", fmt::format(R"(<messages>
            <message messageid="1" messageContent="{}" paramsnum="{}"/>
            <message messageid="1" messageContent="later"/></messages>)",
                                                          content, values));
        instance<QOR_MessageTemplateData>().load();
    }
};

struct Filling {
    const char* content;
    int values;
    const char* expected;
};

TEST_F(Texts, PlaceholdersAreFilled)
{
    const Filling kCases[] = {
        {"plain", 0, "plain"},      {"##1##0", 2, "200a##1"}, // A value is not scanned again.
        {"##0##1", 2, "a##1200"},   {"##2|##1|##0", 3, "|200|a##1"},    {"## ##! ##0 ##", 1, "## ##! a##1 ##"},
        {"###0", 1, "#a##1"},       {"##0 ##7 ##0", 1, "a##1 ##7 ##0"}, // An index beyond the count ends the scan.
        {"##0 ##é", 1, "a##1 ##é"},
    };
    for (const auto& [content, values, expected] : kCases) {
        define(content, values);
        EXPECT_EQ(getMsg(1), content);
        // The u8 has to appear as the number 200 and not as a character. Both values are passed
        // each time, so values that the text does not use are no error.
        EXPECT_EQ(fillMsg(1, "a##1", u8(200)), expected);
    }
}

TEST_F(Texts, AMiscountedOrUnknownTextIsEmptyAndAnError)
{
    // The number of placeholders filled must equal the declared number. "##0 ##0" fills two where
    // one is declared, "only ##1" fills none because index 1 is beyond the count, and "few ##0"
    // fills one of two. The partly filled text appears only in the log.
    const Filling kCases[] = {{"##0 ##0", 1, ": x x"}, {"only ##1", 1, ": only ##1"}, {"few ##0", 2, ": few x"}};
    for (const auto& [content, values, logged] : kCases) {
        define(content, values);
        expectError(logged);
        EXPECT_EQ(fillMsg(1, "x", "y"), "");
    }
    expectError("text 2 is missing");
    EXPECT_EQ(getMsg(2) + fillMsg(2, 5), "");
}

TEST_F(Texts, FormattingFillsOnlyTheGivenValues)
{
    // A specifier without a value stays as written. "%n", "%*d" and "%999d" are also left alone
    // and use up no value, so the 1 goes to the "%d" after them. A value of another kind than its
    // specifier is printed in its own form, as "text" is for "%d", and never read as something
    // else.
    const std::pair<std::string, const char*> kCases[] = {
        {formatSafely("100%% %s %n %d%"), "100% %s %n %d%"},
        {formatSafely("50% damage, %d%% and %d", 7), "50% damage, 7% and %d"},
        {formatSafely("%%d %n %*d %999d %d", 1), "%d %n %*d %999d 1"},
        {formatSafely("%02d:%02ld %02x", u8(3), 14, 10), "03:14 0a"},
        {formatSafely("%lld %llu %d", i64(-5000000000), ~u64(0), -1), "-5000000000 18446744073709551615 -1"},
        {formatSafely("%.0f %.02f %.1f", 2.6f, 0.5, 3), "3 0.50 3.0"},
        {formatSafely("%s%d", "%d", 2), "%d2"},
        {formatSafely("%s %d %f %d", 12, "text", std::string("more"), 1.5), "12 text more 1.5"},
        {formatSafely("%-3s|%05s|%+s|%.2d|%+d", "a", "b", "c", 4, 5), "a  |    b|c|04|+5"},
        {formatSafely("%", 1) + formatSafely("%0.", 1), "%%0."},
    };
    for (const auto& [formatted, expected] : kCases)
        EXPECT_EQ(formatted, expected);
}

TEST_F(Texts, CuttingKeepsWholeCharacters)
{
    // The three characters take 1, 3 and 4 bytes, so they end at 1, 4 and 8. A limit of 7 falls
    // inside the last one, which is dropped whole.
    const std::pair<std::size_t, const char*> kCases[] = {{0, ""},    {1, "a"},    {3, "a"},    {4, "a龙"},
                                                          {7, "a龙"}, {8, "a龙🐉"}, {99, "a龙🐉"}};
    for (const auto& [limit, expected] : kCases)
        EXPECT_EQ(cutToBytes("a龙🐉", limit), expected) << limit;
}

} // namespace

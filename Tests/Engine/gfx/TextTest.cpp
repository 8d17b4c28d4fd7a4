/*
 * Checks how text is split into lines, decoded from UTF-8 and measured on screen. The line breaker
 * and the decoder are called as plain functions, while labels and rich text are built on a Stage
 * first. Rich text places its pieces as labels, so its checks read their text, colour and
 * position.
 */
#include "Engine/gfx/RichText.h"
#include "Engine/gfx/text/Lines.h"
#include "Tests/Support/stage/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

TEST(Lines, BreakWhereAReaderExpects)
{
    // Every character is one unit wide here, so a width of 7 just holds "one two". Zero turns
    // wrapping off, and a width below one character still puts one on each line. Spaces at a break
    // are dropped, those after a newline stay, and a full-width comma pulls the character before
    // it down with it rather than begin a line.
    const struct {
        std::string_view text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 5, {""}},
        {"one two three", 0, {"one two three"}},
        {"one two three", 7, {"one two", "three"}},
        {"one   two", 4, {"one", "two"}},
        {"a\n\n  b\n", 0, {"a", "", "  b", ""}},
        {"full \nnext", 4, {"full", "next"}},
        {"a abcdefgh", 3, {"a", "abc", "def", "gh"}},
        {"ab", 0.5f, {"a", "b"}},
        {"sign-up", 6, {"sign-", "up"}},
        {"hp -20", 5, {"hp", "-20"}},
        {"a 你好世界", 4, {"a 你好", "世界"}},
        {"你好世，界", 3, {"你好", "世，界"}},
    };
    for (const auto& [utf8, width, expected] : cases) {
        const std::u32string characters = text::decode(utf8);
        std::vector<std::string> lines;
        for (const text::LineSpan& span : text::breakLines(characters, std::vector(characters.size(), 1.f), width))
            lines.push_back(text::encode(characters.substr(span.begin, span.end - span.begin)));
        EXPECT_EQ(lines, expected) << utf8;
    }
}

TEST(Lines, InvalidUtf8BecomesReplacementMarks)
{
    // A bad sequence gives one mark whatever its length, and the y behind a cut-off one must
    // survive.
    for (const std::string bad : {"\xff", "\x80", "\xe4\xbd", "\xc0\xaf", "\xed\xa0\x80", "\xf0"}) {
        EXPECT_EQ(text::encode(text::decode("x" + bad + "y")), "x\uFFFDy");
        EXPECT_EQ(text::encode(text::decode("x" + bad)), "x\uFFFD");
    }
}

TEST(Label, SizeFollowsTextBoxAndLimitAtOnce)
{
    Stage stage;
    Label& label = stage.add<Label>("Whispering Wood", 20);
    const Size oneLine = label.size();

    label.setBox({oneLine.width, 0});
    EXPECT_EQ(label.size(), oneLine);
    label.setBox({oneLine.width - 1, 0});
    EXPECT_EQ(label.size().height, 2 * oneLine.height);

    label.setBox({300, 100});
    label.setAlign(Align::Right, VerticalAlign::Bottom);
    EXPECT_EQ(label.lineBounds(0), Rect({300 - oneLine.width, 0}, oneLine));

    label.setBox({});
    // Without a box the limit shrinks the whole label instead of wrapping it. Two characters of
    // size 20 fit again, so the height returns to full.
    label.setMaxWidth(oneLine.width / 2);
    EXPECT_EQ(label.size(), oneLine * 0.5f);
    label.setText("伙伴");
    EXPECT_EQ(label.size(), Size(40, oneLine.height));
}

TEST(RichText, RunsFlowAsOneParagraph)
{
    Stage stage;
    const Color green = Color::hex(0x00ff00);
    RichText& rich = stage.add<RichText>();
    rich.setWrapWidth(130);
    rich.append({{"You got Vul", color::White, 20}, {"pa", green, 30}, {"\n\nend", color::White, 20}, {""}});

    std::vector<std::string> lines;
    for (const auto& pieces : rich.lines()) {
        std::string& line = lines.emplace_back();
        for (const RefPtr<Label>& piece : pieces)
            line += "[" + piece->text() + "]";
    }
    ASSERT_THAT(lines, ElementsAre("[You got]", "[Vul][pa]", "[]", "[end]"));
    EXPECT_EQ(rich.size(), Size(130, 24 + 36 + 24 + 24));
    const auto& second = rich.lines()[1];
    EXPECT_EQ(second[1]->textColor(), green);
    EXPECT_EQ(second[1]->position(), Vec2(second[0]->size().width, 48));

    rich.clear();
    EXPECT_TRUE(rich.children().empty());
    EXPECT_EQ(rich.size().height, 0);
}

/*
 * Tests the packer from end to end for tables, texts, pictures, fonts and sounds. Each test writes
 * sources into the fixture's folder, runs the packer and inspects the bytes in the output folder;
 * pictures are decoded again so that single pixels can be checked. Two tests run the packer
 * repeatedly on the same folders, because refusing again after a failure and remaking only what
 * changed depend on what an earlier run left behind.
 */
#include "Tests/Tools/PackerFixture.h"
#include "Tools/packer/tables/Tables.h"

#include <png.h>

#include <cstring>

namespace packer {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Packer = PackerFixture;

/// A packed picture, read back as 0xRRGGBBAA from the top left.
class Decoded {
public:
    explicit Decoded(const std::string& data)
    {
        // The simplified libpng API works in two steps: this one fills in the width and height,
        // which must be known before the pixel buffer can be sized.
        EXPECT_TRUE(png_image_begin_read_from_memory(&m_header, data.data(), data.size()));
        // ABGR names the order of the bytes in memory. Read as a little-endian 32-bit number, they
        // give 0xRRGGBBAA.
        m_header.format = PNG_FORMAT_ABGR;
        m_pixels.resize(m_header.width * m_header.height);
        EXPECT_TRUE(png_image_finish_read(&m_header, nullptr, m_pixels.data(), 0, nullptr));
    }

    // Row 0 is the top row, unlike in art files, which measure from the bottom. An index past the
    // last pixel throws.
    std::uint32_t at(unsigned x, unsigned y) const { return m_pixels.at(y * m_header.width + x); }
    const std::vector<std::uint32_t>& pixels() const { return m_pixels; }

private:
    // libpng requires the version to be set, and the rest to be zero, before reading begins.
    png_image m_header{.version = PNG_IMAGE_VERSION};
    std::vector<std::uint32_t> m_pixels;
};

TEST_F(Packer, ScramblesTablesByteByByte)
{
    // The text has eight characters but nine bytes, since é takes two in UTF-8, and nine bytes are
    // expected back.
    write("config/description/t.xml", "<a>é</a>");
    packed();
    EXPECT_EQ(output("config/description/t.cb"), "\x99\x4C\xB9\x66\xC0\x99\xA8\x4C\xB9");
}

TEST_F(Packer, MergesTextsAndCountsTheirPlaceholders)
{
    // In this raw string `\n` is a backslash and a letter, which the packer must turn into a real
    // line break. `##1##0` counts as two placeholders, while the single `#` in `No. #1` counts as
    // none. The merged messages are ordered by id, so 2 comes before 9 although its file is read
    // later.
    write("texts/a.xml", R"(<texts><text id="9">##1##0 &amp; "more"\nbelow</text></texts>)");
    write("texts/deep/b.xml", R"(<texts><text id="2">No. #1</text></texts>)");
    packed();
    EXPECT_EQ(output("config/localization.cb"), scramble(R"(<messages>
    <message messageid="2" messageContent="No. #1" paramsnum="0"/>
    <message messageid="9" messageContent="##1##0 &amp; &quot;more&quot;
below" paramsnum="2"/>
</messages>
)"));
}

TEST_F(Packer, RefusesMistakesByFileAndLine)
{
    struct Case {
        std::string file;
        const char* text;
        const char* error;
    };
    // Each mistake is on the second line.
    const Case cases[] = {
        {"config/t.xml", "<a>\n<b c=1/></a>", "malformed XML"},
        {"config/t.xml", "<a>\n\xFF</a>", "not UTF-8"},
        {"texts/t.xml", "<texts><text id='1'/>\n<text id='1'/></texts>", "already defined at"},
        {"texts/t.xml", "<texts>\n<text id='65536'/></texts>", "needs an id"},
        {"texts/t.xml", "<texts>\n<text id='1'>##1</text></texts>", "placeholders"},
        {"texts/t.xml", "<texts>\n<text id='1'>##0 ##0</text></texts>", "placeholders"},
        {"texts/t.xml", "<texts>\n<text id='1'>Rank ###0</text></texts>", "placeholders"},
        {"art/t.art", "a{1..3} 4x4 fill #fff\na2 4x4 fill #000", "already defined at"},
        {"art/t.art", "\n../a 4x4 fill #fff", "not a plain path"},
        {"art/t.art", "\n/a 4x4 fill #fff", "not a plain path"},
        {"art/t.art", "\na 0x4 fill #fff", "WIDTHxHEIGHT"},
        {"art/t.art", "\na 4x4 fill #fff |", "expected a layer"},
        {"art/t.art", "\na 4x4 blob", "'blob' is neither"},
        {"art/t.art", "\na 4x4 fill mauve", "'mauve' is not a colour"},
        {"art/t.art", "\na 4x4 fill #fff radius=2", "unexpected 'radius=2'"},
        {"art/t.art", "\na 4x4 fill #fff size=nan", "not a length"},
        {"art/t.art", "\na{1..3} 4x4 fill {#fff,#000}", "3 and 2 values"},
        {"art/t.art", "\na 4x4 caption \"open", "quote"},
        {"art/t.art", "\na 4x4 svg \"<path\"", "malformed SVG"},
        {"art/t.art", "\na = b", "no picture 'b'"},
        {"art/t.art", "\na 4x4 picture a", "made from itself"},
        {"art/t.art", "\ncolor c c", "not a colour"},
        {"art/t.art", "macro m = m | m\na 4x4 m", "calls itself"},
        {"art/t.art", "\na 4x4 glyph x", "not one emoji"},
        {"art/t.art", "\na 4x4 glyph 🐉🐉", "not one emoji"},
        {"art/t.art", "\na 4x4 caption 🐉", "cannot draw"},
        {"sound/t.sound", "\na sine H4", "not a note"},
        {"sound/t.sound", "\na sine C4 volume=2", "from 0 to 1"},
    };
    for (const Case& mistake : cases) {
        SCOPED_TRACE(mistake.text);
        write(mistake.file, mistake.text);
        // ElementsAre with a single matcher also demands that the mistake causes no further
        // errors.
        const auto refusal = ElementsAre(AllOf(HasSubstr(mistake.file + ":2: error: "), HasSubstr(mistake.error)));
        EXPECT_THAT(run().errors, refusal);
        EXPECT_THAT(run().errors, refusal) << "A failed run must not count as up to date.";
        // The next case may use another file, so this one must go, or its mistake would be
        // reported again.
        std::filesystem::remove(m_sources / mistake.file);
    }
}

TEST_F(Packer, RemakesOnlyWhatAChangeReaches)
{
    // The pictures depend on the other files in different ways: tinted uses a colour, nested uses
    // it through tinted, stamped uses a macro and drawn reads an SVG file.
    write("art/a.art", "tinted 4x4 fill sky\nnested 4x4 picture tinted\nstamped 4x4 stamp\ndrawn 4x4 svg s.svg");
    write("art/b.art", "color sky #00f\nmacro stamp = circle #fff\nold/gone 4x4 fill #fff");
    write("art/s.svg", "<svg width='4' height='4'/>");
    packed();
    EXPECT_THAT(packed(), IsEmpty());

    // Changing sky reaches tinted directly and nested through it. Leaving out old/gone must also
    // remove its output, together with the folder that becomes empty.
    write("art/b.art", "color sky #0ff\nmacro stamp = circle #fff");
    EXPECT_THAT(packed(), ElementsAre("nested", "tinted"));
    EXPECT_FALSE(std::filesystem::exists(m_outputs / "old"));

    // The colour stays as it was, so only the users of the macro and of the SVG file are remade.
    write("art/b.art", "color sky #0ff\nmacro stamp = panel #fff");
    write("art/s.svg", "<svg width='8' height='4'/>");
    EXPECT_THAT(packed(), ElementsAre("drawn", "stamped"));

    // The sources have not changed here, so the packer must notice the missing output itself.
    std::filesystem::remove(m_outputs / "nested");
    EXPECT_THAT(packed(), ElementsAre("nested"));
}

TEST_F(Packer, ExpandsPatternsInStepAndListsSheetsAndFonts)
{
    // The name and colour patterns advance together, so i09 is red and i10 is blue. `loose`
    // follows `end` and stays out of the sheet.
    write("art/a.art", "sheet s.plist\ni{09..10}.jpg 1x1 fill {#f00, #00f}\nend\nloose 1x1 fill #fff");
    // The sheet opened in the other file is continued here, so `same` is added to its list. The
    // `=` among the font's characters must be drawn as text and not be taken for syntax.
    write("art/b.art", "font n.fnt 8x12 \"1=万\" caption $char\nsheet s.plist\nsame = i10.jpg");
    packed();
    EXPECT_EQ(Decoded(output("i09.jpg")).at(0, 0), 0xff0000ff);
    EXPECT_EQ(Decoded(output("same")).at(0, 0), 0x0000ffff);
    EXPECT_EQ(output("s.plist"), "i09.jpg\ni10.jpg\nsame\n");
    EXPECT_EQ(output("n.fnt"), "1 n/49.png\n= n/61.png\n万 n/19975.png\n");
    EXPECT_NE(output("n/49.png"), output("n/61.png"));
}

TEST_F(Packer, PlacesLayersFromTheBottomLeftAndTurnsThemClockwise)
{
    // The size is 2 by 25% of 8, so 2x2, centred at x 1 and y 7 from the bottom left. That covers
    // columns 0 and 1 of the top two rows. A quarter turn clockwise moves pixel (1, 1) to (6, 1).
    write("art/a.art", "a 8x8 fill #00f\n  | fill #f00 size=2x25% at=1,100%-1 # the top left corner\n"
                       "turned 8x8 picture a rotate=90");
    packed();
    const Decoded upright(output("a"));
    EXPECT_EQ(upright.at(1, 1), 0xff0000ff);
    EXPECT_EQ(upright.at(2, 1), 0x0000ffff);
    EXPECT_EQ(upright.at(1, 2), 0x0000ffff);
    EXPECT_EQ(Decoded(output("turned")).at(6, 1), 0xff0000ff);
}

TEST_F(Packer, SoftBordersKeepTheirColour)
{
    write("art/a.art", "dot 32x32 circle #fc0\nsmall 12x12 picture dot size=9 rotate=20");
    packed();
    const Decoded small(output("small"));
    int softPixels = 0;
    for (const std::uint32_t pixel : small.pixels()) {
        // Only partly transparent pixels can show a wrong blend: mixing in the colour of the empty
        // surroundings would change their red, green and blue.
        if (const std::uint32_t alpha = pixel & 0xff; alpha > 0 && alpha < 0xff) {
            ++softPixels;
            EXPECT_EQ(pixel >> 8, 0xffcc00);
        }
    }
    // Without this count the test would pass if the loop had found no soft pixels at all.
    EXPECT_GT(softPixels, 20);
}

TEST_F(Packer, SoundsHaveTheirPitchAndLength)
{
    constexpr std::size_t kHeaderSize = 44;
    constexpr std::size_t kBytesPerSecond = 44100;
    // The tone lasts 0.5 + 1.5 = 2 seconds. The loop has two steps of 0.25 seconds played twice,
    // so 1 second, and the decay of 3 must not lengthen it.
    write("sound/a.sound",
          "tone.mp3 sine A#3 attack=0.5 decay=1.5\nmusic.mp3 loop pluck C4+E4 - step=0.25 decay=3 repeat=2");
    packed();
    EXPECT_EQ(output("music.mp3").size(), kHeaderSize + kBytesPerSecond);

    const std::string tone = output("tone.mp3");
    // Stops the test on a wrong size, since the copy below would otherwise read past the end of a
    // short file.
    ASSERT_EQ(tone.size(), kHeaderSize + 2 * kBytesPerSecond);
    std::vector<std::int16_t> firstSecond(kBytesPerSecond / 2);
    std::memcpy(firstSecond.data(), tone.data() + kHeaderSize, kBytesPerSecond);
    // Each rise through zero marks one cycle, so the count over one second is the pitch in hertz;
    // A#3 is about 233.
    int cycles = 0;
    for (std::size_t index = 1; index < firstSecond.size(); ++index)
        cycles += firstSecond[index - 1] < 0 && firstSecond[index] >= 0;
    EXPECT_NEAR(cycles, 233, 1);
}

} // namespace
} // namespace packer

/*
 * Turns numbers into label texts and into rows of digit pictures. The text functions differ in how
 * they round the units that the shared formatter shows for large values. The picture functions
 * pick a glyph set and a sign, turn each character into a frame name and lay the frames out side
 * by side.
 */
#include "Game/core/helper/NumberFormats.h"

#include "Game/core/text/Texts.h"

namespace NSGameHelper {
namespace {

constexpr u64 kShortenedFrom = 100'000;
constexpr u64 kUnit = 10'000;

constexpr TextId kShortCount = 10459;
constexpr TextId kShortNumber = 10460;
constexpr TextId kCount = 11073;

std::string format(u64 value, u64 units, bool asCount)
{
    // The units count only from 100,000 on, so 99,999 keeps its digits, while 123,456 is shown
    // with 12 units rounded down or 13 rounded up.
    if (value >= kShortenedFrom)
        return fillMsg(asCount ? kShortCount : kShortNumber, units);
    return asCount ? fillMsg(kCount, value) : std::to_string(value);
}

/// The frames of a number's characters in the glyph set with that letter.
std::vector<std::string> glyphFrames(char set, std::string_view number)
{
    std::vector<std::string> frames;
    // Signs have letters in the frame names, so +25 in set p becomes pp.png, p2.png and p5.png.
    for (const char character : number)
        frames.push_back(fmt::format("{}{}.png", set, character == '-' ? 'm' : character == '+' ? 'p' : character));
    return frames;
}

RefPtr<Node> createGlyphRow(const std::vector<std::string>& frames)
{
    constexpr float kAdvance = 0.7f;
    engine::pictures::addSheet("number.plist");
    const auto row = make<Node>();
    float x = 0;
    for (const std::string& frame : frames) {
        Sprite* glyph = row->emplaceChild<Sprite>(frame);
        glyph->setX(x);
        // Glyphs overlap, as each advances by 70 percent of its width. Three glyphs 20 wide end at
        // 42, which puts the row at -21.
        x += glyph->size().width * kAdvance;
    }
    row->setX(-x / 2);
    return row;
}

} // namespace

std::string FormatNumber(u64 value, bool asCount)
{
    return format(value, value / kUnit, asCount);
}

std::string CeilNumber(u64 value, bool asCount)
{
    return format(value, value / kUnit + (value % kUnit != 0 ? 1 : 0), asCount);
}

void LabelFormatNumber(Label* label, u64 value, bool asCount)
{
    if (label)
        label->setText(FormatNumber(value, asCount));
}

void LabeCeilNumber(Label* label, u64 value, bool asCount)
{
    if (label)
        label->setText(CeilNumber(value, asCount));
}

RefPtr<Node> createDamageNumber(i64 value, bool crit)
{
    if (value > 0)
        return createGlyphRow(glyphFrames('p', fmt::format("+{}", value)));
    // Zero lands here too, without a sign. The crit flag matters only on this path, since heals
    // use set p either way.
    return createGlyphRow(glyphFrames(crit ? 'c' : 'm', std::to_string(value)));
}

RefPtr<Node> createDamageNumber(i64 value)
{
    engine::pictures::addSheet("common.plist");
    std::vector<std::string> frames = glyphFrames('c', fmt::format("{:+}", value));
    frames.insert(frames.begin(), "nuqi.png");
    return createGlyphRow(frames);
}

} // namespace NSGameHelper

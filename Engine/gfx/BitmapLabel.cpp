/*
 * Turns a text into a row of pictures, one for each character that has one. A font file is parsed
 * into a map from character to picture name, which a memo keeps and each label copies. Setting a
 * text looks its characters up in that map, and drawing puts the found pictures side by side.
 */
#include "Engine/gfx/BitmapLabel.h"

#include "Engine/base/Immortal.h"
#include "Engine/base/Log.h"
#include "Engine/gfx/Canvas.h"
#include "Engine/gfx/text/Lines.h"
#include "Engine/services/FileMemo.h"
#include "Engine/services/Files.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

using PictureNames = std::map<char32_t, std::string>;

PictureNames readFont(std::string_view font)
{
    static Immortal<files::Memo<PictureNames>> memo;
    if (const PictureNames* known = memo->find(font))
        return *known;
    const std::optional<std::string> file = files::read(font);
    // A missing file is not memoised, so the next label with that font tries to read it again.
    if (!file) {
        log::error("The bitmap font \"{}\" is missing", font);
        return {};
    }

    PictureNames names;
    std::istringstream lines(*file);
    for (std::string line; std::getline(lines, line);) {
        // The character may itself be a space.
        const std::size_t gap = line.find(' ', 1);
        // With the search begun at 1, the line "  blank" has its gap at 1 and maps a space to
        // "blank". An empty line has no gap and is skipped.
        if (gap != std::string::npos)
            names[text::decode(line).front()] = line.substr(gap + 1);
    }
    memo->add(font, names);
    return names;
}

} // namespace

BitmapLabel::BitmapLabel(std::string_view font, std::string_view text) : m_pictureNames(readFont(font))
{
    setAnchor(anchor::Center);
    setText(text);
}

void BitmapLabel::setText(std::string_view text)
{
    m_text = text;
    // Kept for the comparison below, so that a text showing the same pictures does not mark the
    // node as changed.
    std::vector<RefPtr<Picture>> shown = std::exchange(m_glyphs, {});
    Size total;
    for (const char32_t character : text::decode(m_text)) {
        const auto name = m_pictureNames.find(character);
        const RefPtr<Picture> glyph = name == m_pictureNames.end() ? nullptr : pictures::get(name->second);
        if (!glyph)
            continue;
        total = {total.width + glyph->size().width, std::max(total.height, glyph->size().height)};
        m_glyphs.push_back(glyph);
    }
    if (shown != m_glyphs)
        markChanged();
    setSize(total);
}

void BitmapLabel::draw(Canvas& canvas)
{
    float x = 0;
    for (const RefPtr<Picture>& glyph : m_glyphs) {
        canvas.picture(glyph, {{}, glyph->size()}, {{x, 0}, glyph->size()});
        x += glyph->size().width;
    }
}

} // namespace engine

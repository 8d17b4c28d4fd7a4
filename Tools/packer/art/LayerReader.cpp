/*
 * Turns the words of a recipe into a painter. The first word of each layer picks a built-in reader
 * or a macro; that takes its own arguments, then placement and treatment are read, and finish()
 * comes last. A macro expands to words that take the same path again, so macros can nest. The
 * readers paint nothing themselves: they put parsed values into closures that run later, with a
 * box. Words, resolved colours, SVG text and the fingerprints of used pictures are hashed on the
 * way, so a change in what a layer refers to counts like a change in its wording.
 */
#include "Tools/packer/art/LayerReader.h"

#include "Tools/packer/art/Painters.h"
#include "Tools/packer/core/Parse.h"

#include <tinyxml2.h>

#include <cmath>

namespace packer {
namespace {

constexpr int kDeepestMacro = 12;
constexpr float kLongest = 4096;

// The elements share a view box of 100 by 100, so a circle with cx='50' cy='50' r='50' touches all
// four sides. The group's white fill holds for elements that set none of their own.
std::string wrapSvg(std::string_view elements)
{
    return fmt::format("<svg width='100' height='100' viewBox='0 0 100 100'>"
                       "<g fill='#fff' stroke-linecap='round' stroke-linejoin='round'>{}</g></svg>",
                       elements);
}

} // namespace

LayerReader::LayerReader(Catalogue& catalogue, Fingerprint& fingerprint, Reporter& reporter)
    : m_catalogue(catalogue), m_fingerprint(fingerprint), m_reporter(reporter)
{}

LayerReader::ReadKind LayerReader::findKind(std::string_view kind)
{
    static constexpr std::pair<std::string_view, ReadKind> kKinds[] = {
        {"fill", &LayerReader::readFill},         {"panel", &LayerReader::readPanel},
        {"circle", &LayerReader::readCircle},     {"glow", &LayerReader::readGlow},
        {"vignette", &LayerReader::readVignette}, {"glyph", &LayerReader::readGlyph},
        {"caption", &LayerReader::readCaption},   {"svg", &LayerReader::readSvg},
        {"scatter", &LayerReader::readScatter},   {"picture", &LayerReader::readPicture},
        {"like", &LayerReader::readLike},
    };
    for (const auto& [name, read] : kKinds) {
        if (name == kind)
            return read;
    }
    return nullptr;
}

Painter LayerReader::readLayers(Words words)
{
    // Macro bodies pass through here too once they are expanded, so an edit to a macro changes the
    // fingerprint of the recipes that call it.
    for (const Word& word : words)
        m_fingerprint.add(word.text).add(word.quoted);
    std::vector<Layer> layers;
    for (const Words layer : splitLayers(words)) {
        // Asked anew before each layer: after an error the remaining layers are skipped. This is
        // also what ends a macro that calls itself.
        if (!m_reporter.failed())
            layers.push_back(readLayer(layer));
    }
    return stack(std::move(layers));
}

Layer LayerReader::readLayer(Words words)
{
    Arguments arguments(words, m_reporter);
    const std::string_view kind = arguments.value("a layer");
    Layer layer;
    // Built-in kinds are looked up first, so a macro with the name of one is not reached from
    // here.
    if (const ReadKind read = findKind(kind))
        layer.painter = (this->*read)(arguments);
    else if (const Macro* macro = m_catalogue.findMacro(kind))
        layer.painter = readMacroCall(*macro, arguments);
    else
        m_reporter.error("'{}' is neither a kind of layer nor a macro", kind);
    readPlacement(arguments, layer);
    readTreatment(arguments, layer);
    arguments.finish();
    return layer;
}

void LayerReader::readPlacement(Arguments& arguments, Layer& layer)
{
    if (const auto text = arguments.option("at")) {
        const std::vector<std::string_view> place = split(*text, ",");
        if (place.size() != 2)
            m_reporter.error("expected at=X,Y");
        // With at=50%,100%-24 the centre lies halfway across the canvas and 24 pixels below its
        // top edge, since y counts from the bottom.
        layer.x = toLength(place.front());
        layer.y = toLength(place.back());
    }
    if (const auto text = arguments.option("size")) {
        const std::vector<std::string_view> sides = split(*text, "x");
        if (sides.size() > 2)
            m_reporter.error("expected size=SIDE or size=WIDTHxHEIGHT");
        // A single side is both front and back of the list. The two lengths are still resolved
        // separately: size=50% on a canvas of 200 by 100 gives a box of 100 by 50.
        layer.width = toLength(sides.front());
        layer.height = toLength(sides.back());
    }
    layer.inset = arguments.number("inset", 0, 0, kLongest);
    layer.rotation = arguments.number("rotate", 0, -360, 360);
    layer.mirrored = arguments.flag("mirror");
}

void LayerReader::readTreatment(Arguments& arguments, Layer& layer)
{
    layer.opacity = arguments.number("opacity", 1, 0, 1);
    layer.grey = arguments.flag("grey");
    if (const auto text = arguments.option("tint"))
        layer.tint = toGradient(*text);
    layer.outline = takeStroke(arguments, "outline");
    // Clip is asked for first and wins over erase; with neither flag the blend stays Over.
    if (arguments.flag("clip"))
        layer.blend = Blend::Clip;
    else if (arguments.flag("erase"))
        layer.blend = Blend::Erase;
}

Painter LayerReader::readFill(Arguments& arguments)
{
    // The capture's initialiser runs takeFill() now, while the arguments exist. The closure keeps
    // just the resulting gradient, because `arguments` is a local of readLayer() and is gone by
    // the time a box arrives.
    return [fill = takeFill(arguments)](Extent box, Reporter&) { return paintFill(box, fill); };
}

Painter LayerReader::readPanel(Arguments& arguments)
{
    const Gradient fill = takeFill(arguments);
    const float radius = arguments.number("radius", 14, 0, kLongest);
    const Stroke edge = takeStroke(arguments, "edge");
    return [=](Extent box, Reporter&) { return paintPanel(box, fill, radius, edge); };
}

Painter LayerReader::readCircle(Arguments& arguments)
{
    const Gradient fill = takeFill(arguments);
    const Stroke edge = takeStroke(arguments, "edge");
    return [=](Extent box, Reporter&) { return paintEllipse(box, fill, edge); };
}

Painter LayerReader::readGlow(Arguments& arguments)
{
    return [colors = toGradient(arguments.value("a colour"))](Extent box, Reporter&) { return paintGlow(box, colors); };
}

Painter LayerReader::readVignette(Arguments& arguments)
{
    // A vignette has one colour, so a gradient given here counts by its first stop. Without a
    // value it is black at 60% opacity.
    const Pixel color = toGradient(arguments.optionalValue().value_or("#000@0.6")).stops.front();
    return [=](Extent box, Reporter&) { return paintVignette(box, color); };
}

Painter LayerReader::readGlyph(Arguments& arguments)
{
    // The painter can run long after the words are gone, so it needs a string of its own instead
    // of the view.
    return glyphPainter(std::string(arguments.value("an emoji")));
}

Painter LayerReader::readCaption(Arguments& arguments)
{
    // Without the option the size is 0, below the smallest size that can be asked for, which tells
    // captionPainter() to derive it from the box's height.
    return captionPainter({.text = std::string(arguments.value("a text")),
                           .color = toGradient(arguments.option("color").value_or("#fff")),
                           .fontSize = arguments.number("font", 0, 4, 400),
                           .bold = !arguments.flag("thin")});
}

Painter LayerReader::readSvg(Arguments& arguments)
{
    const std::string_view source = arguments.value("SVG elements or the name of an SVG file");
    std::string document;
    if (source.starts_with('<'))
        document = wrapSvg(source);
    else if (const SourceFile* file = m_catalogue.sources().find("art/" + std::string(source)))
        document = file->text;
    else
        m_reporter.error("there is no file art/{}", source);

    // Parsing here ties malformed SVG to the recipe as it is read, before anything is painted. A
    // file that was not found leaves the document empty, which fails as well, but the reporter
    // passes on only the first error.
    if (tinyxml2::XMLDocument xml; xml.Parse(document.c_str()) != tinyxml2::XML_SUCCESS)
        m_reporter.error("malformed SVG: {}", xml.ErrorName());
    // The recipe's words may hold no more than the file's name, so the text itself is hashed to
    // make an edit of the file count.
    m_fingerprint.add(document);
    return svgPainter(std::move(document));
}

Painter LayerReader::readScatter(Arguments& arguments)
{
    Scatter scatter;
    for (const std::string_view emoji : split(trim(arguments.value("emoji, separated by spaces")), " "))
        scatter.glyphs.emplace_back(emoji);
    scatter.count = int(arguments.number("count", 20, 1, 500));
    scatter.seed = unsigned(arguments.number("seed", 1, 0, 1'000'000));
    const std::vector<std::string_view> sizes = split(arguments.option("each").value_or("40..80"), "..");
    // The smallest size is read first because it is the lower limit for the largest. A single
    // number such as each=30 is both front and back of the list, so all glyphs get the size 30.
    scatter.smallest = arguments.toNumber(sizes.front(), 1, kLongest);
    scatter.largest = arguments.toNumber(sizes.back(), scatter.smallest, kLongest);
    return scatterPainter(std::move(scatter));
}

Painter LayerReader::readPicture(Arguments& arguments)
{
    // The picture is painted at its own extent and the finished image is then fitted to the box,
    // so it keeps the layout it has by itself. readLike() passes the box on instead, and the
    // picture is laid out afresh for it.
    return [picture = usePicture(arguments)](Extent box, Reporter& reporter) {
        return fitted(picture->painter(picture->extent, reporter), box);
    };
}

Painter LayerReader::readLike(Arguments& arguments)
{
    return
        [picture = usePicture(arguments)](Extent box, Reporter& reporter) { return picture->painter(box, reporter); };
}

Painter LayerReader::readMacroCall(const Macro& macro, Arguments& arguments)
{
    std::vector<std::string_view> values;
    for (const std::string& parameter : macro.parameters)
        values.push_back(arguments.value("a value for $" + parameter));
    // The counter holds the number of expansions now open, so twelve can nest and a thirteenth is
    // an error. No return is needed: with the reporter failed, the readLayers() call below reads
    // no further layer, and the recursion unwinds.
    if (m_macroDepth == kDeepestMacro)
        m_reporter.error("the macro at {} calls itself", macro.origin.toString());
    ++m_macroDepth;
    Painter painter = readLayers(macro.expand(values));
    --m_macroDepth;
    return painter;
}

// Null comes together with a reported error. The painters built on the result expect a picture, so
// they are meant to run only if the reporter has not failed.
std::shared_ptr<const Picture> LayerReader::usePicture(Arguments& arguments)
{
    const std::string_view name = arguments.value("a picture's name");
    std::shared_ptr<const Picture> picture = m_catalogue.picture(name, m_reporter);
    // Carries changes within the picture over to the recipes that use it, whose own words stay the
    // same.
    if (picture)
        m_fingerprint.add(picture->fingerprint.value());
    else
        m_reporter.error("the picture '{}' has an error", name);
    return picture;
}

Gradient LayerReader::toGradient(std::string_view text)
{
    std::optional<Gradient> gradient = m_catalogue.palette().read(text);
    if (!gradient) {
        m_reporter.error("'{}' is not a colour", text);
        return {};
    }
    // Hashes the resolved stops, not the text, since a name's colour is defined elsewhere and can
    // change while the recipe does not. The raw bytes are used, so Pixel must have no padding,
    // whose content could differ between runs.
    m_fingerprint.add({reinterpret_cast<const char*>(gradient->stops.data()), gradient->stops.size() * sizeof(Pixel)});
    return std::move(*gradient);
}

Gradient LayerReader::takeFill(Arguments& arguments)
{
    Gradient fill = toGradient(arguments.value("a colour"));
    fill.across = arguments.flag("across");
    return fill;
}

Stroke LayerReader::takeStroke(Arguments& arguments, std::string_view key)
{
    const std::optional<std::string_view> text = arguments.option(key);
    if (!text)
        return {};
    // For "#000,3" the stroke is black and 3 wide. For "#000" there is no comma, substr(0, npos)
    // takes the whole text, and the width is 2. Of a gradient only the first stop counts.
    const std::size_t comma = text->find(',');
    return {toGradient(text->substr(0, comma)).stops.front(),
            comma == text->npos ? 2 : arguments.toNumber(text->substr(comma + 1), 0, 32)};
}

Length LayerReader::toLength(std::string_view text)
{
    // Starts at 0, not empty, because empty marks a percentage that cannot be parsed. So "24"
    // becomes {0, 24}, "50%" becomes {0.5, 0} and "100%-24" becomes {1, -24}.
    std::optional<float> percent = 0.F;
    std::string_view rest = text;
    if (const std::size_t sign = text.find('%'); sign != text.npos) {
        percent = parseNumber<float>(text.substr(0, sign));
        rest = sign + 1 == text.size() ? "0" : text.substr(sign + 1);
    }
    // In "50%+10" the rest is "+10", and the plus is cut off before parsing; a minus stays, as
    // part of the number.
    const std::optional<float> pixels = parseNumber<float>(rest.substr(rest.starts_with('+') ? 1 : 0));
    if (percent && pixels && std::abs(*percent) <= kLongest && std::abs(*pixels) <= kLongest)
        return {*percent / 100, *pixels};
    m_reporter.error("'{}' is not a length such as 24, 50% or 100%-24", text);
    return {};
}

} // namespace packer

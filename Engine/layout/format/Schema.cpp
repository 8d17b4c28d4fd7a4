/*
 * Decides which attributes each kind of element may carry and how their text is read. A name is
 * looked up in an index of the rule table, and the bit mask of each rule found there tells whether
 * it applies to the kind. The chosen rule then parses the text, either as one value or as a list
 * of keys, and can describe what it accepts. Kinds are found by the position of their name, which
 * ties the list of names to the enumeration.
 */
#include "Engine/layout/format/Schema.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

namespace engine::layout {
namespace {

// In the order of `Kind`.
constexpr std::string_view kKindNames[] = {"layout", "node",   "layer",        "fill",     "gradient",  "sprite",
                                           "slice",  "label",  "bitmap-label", "rich",     "bar",       "menu",
                                           "item",   "button", "edit",         "scroll",   "particles", "row",
                                           "column", "grid",   "embed",        "timeline", "track",     "animate"};
// Compares only the counts. The order has to be kept by hand: two swapped names would still
// compile, and each would be read as the other's kind.
static_assert(std::size(kKindNames) == std::size_t(Kind::Animate) + 1);

// Joins one bit for each kind: `Node` is 1 and `Fill` is 3, so `on(Kind::Node, Kind::Fill)` is 2 |
// 8 = 10. The mask has 32 bits, so the number of a kind must stay below 32.
template <class... Kinds>
constexpr std::uint32_t on(Kinds... kinds)
{
    return ((1u << unsigned(kinds)) | ...);
}

// `Timeline` is 21, and 1 << 21 less one sets the bits 0 to 20, which are the kinds that `isNode`
// accepts. A new kind of node must therefore be declared before `Timeline`, and then gets all the
// common attributes by itself.
constexpr std::uint32_t kNodes = on(Kind::Timeline) - 1;
constexpr std::uint32_t kControls = on(Kind::Item, Kind::Button);
// These sets build on each other, so a rule for `kTexts` also covers labels, items and buttons,
// and a kind added to `kControls` gains the attributes of captions and texts as well.
constexpr std::uint32_t kCaptions = kControls | on(Kind::Label);
constexpr std::uint32_t kTexts = kCaptions | on(Kind::Rich, Kind::Edit);
constexpr std::uint32_t kTracks = on(Kind::Track, Kind::Animate);

// A name may stand here more than once if the kinds of its rules do not overlap: "font" is a count
// for a label but a text for a bitmap label, and "scale" is a pair for a node but a list of keys
// for a track. Two rules with the same name and a common kind would leave the choice to the order
// of the index, which is unspecified. Words are listed in the order of the enumeration that
// `Element::choice` casts to, so "cover" is read as 1.
constexpr Rule kRules[] = {
    {Attr::Member, "member", Type::Text, kNodes},
    {Attr::Tag, "tag", Type::Integer, kNodes},
    {Attr::Z, "z", Type::Integer, kNodes},
    {Attr::Visible, "visible", Type::Flag, kNodes},
    {Attr::At, "at", Type::Measure, kNodes},
    {Attr::Anchor, "anchor", Type::Anchor, kNodes},
    {Attr::Size, "size", Type::Measure, kNodes & ~on(Kind::BitmapLabel)},
    {Attr::Screen, "screen", Type::Flag, kNodes},
    {Attr::Stretched, "stretched", Type::Flag, kNodes},
    {Attr::Scale, "scale", Type::Pair, kNodes},
    {Attr::Rotation, "rotation", Type::Number, kNodes},
    {Attr::Opacity, "opacity", Type::Byte, kNodes},
    {Attr::Tint, "tint", Type::Color, kNodes},
    {Attr::Clip, "clip", Type::Flag, kNodes},

    {Attr::Picture, "picture", Type::Picture,
     kControls | on(Kind::Sprite, Kind::Slice, Kind::Bar, Kind::Edit, Kind::Particles)},
    {Attr::Fit, "fit", Type::Word, on(Kind::Sprite), "contain cover stretch"},
    {Attr::FlipX, "flipX", Type::Flag, on(Kind::Sprite)},
    {Attr::FlipY, "flipY", Type::Flag, on(Kind::Sprite)},
    {Attr::Additive, "additive", Type::Flag, on(Kind::Sprite, Kind::Particles)},
    {Attr::Grey, "grey", Type::Flag, on(Kind::Sprite)},
    {Attr::Corner, "corner", Type::Pair, on(Kind::Slice)},
    {Attr::Percent, "percent", Type::Number, on(Kind::Bar)},
    {Attr::Color, "color", Type::Color, kTexts | on(Kind::Fill, Kind::Particles)},
    {Attr::Top, "top", Type::Color, on(Kind::Gradient)},
    {Attr::Bottom, "bottom", Type::Color, on(Kind::Gradient)},

    {Attr::Text, "text", Type::Text, kTexts | on(Kind::BitmapLabel)},
    {Attr::Font, "font", Type::Count, kTexts},
    {Attr::Bold, "bold", Type::Flag, kCaptions},
    {Attr::Outline, "outline", Type::Color, kCaptions},
    {Attr::OutlineWidth, "outlineWidth", Type::Number, kCaptions},
    {Attr::Shadow, "shadow", Type::Color, kCaptions},
    {Attr::Align, "align", Type::Word, on(Kind::Label, Kind::Rich, Kind::Column), "left center right"},
    {Attr::VerticalAlign, "valign", Type::Word, on(Kind::Label, Kind::Row), "top middle bottom"},
    {Attr::MaxWidth, "maxWidth", Type::Number, on(Kind::Label)},
    {Attr::Spacing, "spacing", Type::Number, on(Kind::Rich)},
    {Attr::FontFile, "font", Type::Text, on(Kind::BitmapLabel)},

    {Attr::Tap, "tap", Type::Text, kControls},
    {Attr::Enabled, "enabled", Type::Flag, kControls | on(Kind::Menu)},
    {Attr::Selected, "selected", Type::Flag, kControls},
    {Attr::Down, "down", Type::Picture, kControls},
    {Attr::Off, "off", Type::Picture, kControls},
    {Attr::On, "on", Type::Picture, kControls},
    {Attr::OffColor, "offColor", Type::Color, kControls},
    {Attr::OnColor, "onColor", Type::Color, kControls},
    {Attr::Sliced, "sliced", Type::Flag, kControls},
    {Attr::Press, "press", Type::Word, on(Kind::Item), "none shrink darken both"},
    {Attr::Swallow, "swallow", Type::Flag, on(Kind::Menu)},

    {Attr::Placeholder, "placeholder", Type::Text, on(Kind::Edit)},
    {Attr::PlaceholderColor, "placeholderColor", Type::Color, on(Kind::Edit)},
    {Attr::MaxLength, "maxLength", Type::Count, on(Kind::Edit)},
    {Attr::Mode, "mode", Type::Word, on(Kind::Edit), "text password phone"},
    {Attr::Direction, "direction", Type::Word, on(Kind::Scroll), "horizontal vertical both"},
    {Attr::Bounce, "bounce", Type::Flag, on(Kind::Scroll)},
    {Attr::Content, "content", Type::Measure, on(Kind::Scroll)},

    {Attr::Rate, "rate", Type::Number, on(Kind::Particles)},
    {Attr::Burst, "burst", Type::Count, on(Kind::Particles)},
    {Attr::Duration, "duration", Type::Number, on(Kind::Particles, Kind::Timeline)},
    {Attr::Life, "life", Type::Number, on(Kind::Particles)},
    {Attr::Speed, "speed", Type::Number, on(Kind::Particles)},
    {Attr::Angle, "angle", Type::Number, on(Kind::Particles)},
    {Attr::Spread, "spread", Type::Number, on(Kind::Particles)},
    {Attr::Gravity, "gravity", Type::Pair, on(Kind::Particles)},
    {Attr::StartSize, "startSize", Type::Number, on(Kind::Particles)},
    {Attr::EndSize, "endSize", Type::Number, on(Kind::Particles)},
    {Attr::EndColor, "endColor", Type::Color, on(Kind::Particles)},

    {Attr::Gap, "gap", Type::Pair, on(Kind::Row, Kind::Column, Kind::Grid)},
    {Attr::Columns, "columns", Type::Count, on(Kind::Grid)},
    {Attr::LayoutFile, "layout", Type::Text, on(Kind::Embed)},

    {Attr::Name, "name", Type::Text, on(Kind::Timeline)},
    {Attr::Autoplay, "autoplay", Type::Flag, on(Kind::Timeline)},
    {Attr::Loop, "loop", Type::Flag, on(Kind::Timeline, Kind::Animate)},
    {Attr::Next, "next", Type::Text, on(Kind::Timeline)},
    {Attr::Timeline, "timeline", Type::Text, on(Kind::Track)},

    {Attr::PositionKeys, "position", Type::Measure, kTracks},
    {Attr::OffsetKeys, "offset", Type::Measure, kTracks},
    {Attr::ScaleKeys, "scale", Type::Pair, kTracks},
    {Attr::RotationKeys, "rotation", Type::Number, kTracks},
    {Attr::OpacityKeys, "opacity", Type::Byte, kTracks},
    {Attr::TintKeys, "tint", Type::Color, kTracks},
    {Attr::VisibleKeys, "visible", Type::Flag, kTracks},
    {Attr::PictureKeys, "picture", Type::Picture, kTracks},
};

const std::unordered_multimap<std::string_view, const Rule*>& rulesByName()
{
    // Built once, at the first lookup, even if several threads arrive together. It stores views
    // and pointers into `kRules`, which lasts as long as the program, so no rule is copied.
    static const auto index = [] {
        std::unordered_multimap<std::string_view, const Rule*> rules;
        for (const Rule& rule : kRules)
            rules.emplace(rule.name, &rule);
        return rules;
    }();
    return index;
}

} // namespace

std::optional<Value> Rule::parse(std::string_view text) const
{
    // The attribute decides this, not the type: `Opacity` and `OpacityKeys` are both `Type::Byte`,
    // yet only the second takes a list such as "0:0 1:255".
    if (!holdsKeys(attr))
        return parseValue(type, text, words);
    // No words are passed on, which suffices while no attribute that holds keys is a `Type::Word`.
    if (auto keys = parseKeys(type, text))
        return std::move(*keys);
    return std::nullopt;
}

std::string Rule::expectation() const
{
    if (holdsKeys(attr))
        return fmt::format("keys time:value[:ease] in order of time, each value {}", describe(type));
    // The description of `Type::Word` ends in "one of: ", so the words follow directly, as in "one
    // of: contain cover stretch". The other rules have no words, and nothing is added.
    return fmt::format("{}{}", describe(type), words);
}

std::optional<Kind> findKind(std::string_view name)
{
    // The match is exact, including case. The index becomes the kind: "sprite" stands at 5, the
    // number of `Kind::Sprite`.
    const auto found = std::ranges::find(kKindNames, name);
    return found == std::end(kKindNames) ? std::nullopt : std::optional(Kind(found - kKindNames));
}

const Rule* findRule(Kind kind, std::string_view name)
{
    // The order within the range does not matter, since the masks of rules that share a name are
    // disjoint. For "font", a label matches only the rule of `Attr::Font`, and a bitmap label only
    // that of `Attr::FontFile`.
    for (auto [entry, end] = rulesByName().equal_range(name); entry != end; ++entry) {
        if (entry->second->kinds & on(kind))
            return entry->second;
    }
    return nullptr;
}

// Knows nothing of kinds: "size" is an attribute here, although `findRule` gives null for it on a
// bitmap label. The two together tell an unknown name from a misplaced one.
bool isAttribute(std::string_view name)
{
    return rulesByName().contains(name);
}

} // namespace engine::layout

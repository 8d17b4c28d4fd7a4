#pragma once

#include "Engine/layout/format/Value.h"

/// The elements and attributes of a packed layout. The packer checks by this table what the engine reads by it.
namespace engine::layout {

// clang-format off
enum class Kind {
    Layout, Node, Layer, Fill, Gradient, Sprite, Slice, Label, BitmapLabel, Rich, Bar,
    Menu, Item, Button, Edit, Scroll, Particles, Row, Column, Grid, Embed,
    // These are not nodes.
    Timeline, Track, Animate,
};

enum class Attr {
    Member, Tag, Z, Visible, At, Anchor, Size, Screen, Stretched, Scale, Rotation, Opacity, Tint, Clip,
    Picture, Fit, FlipX, FlipY, Additive, Grey, Corner, Percent, Color, Top, Bottom,
    Text, Font, Bold, Outline, OutlineWidth, Shadow, Align, VerticalAlign, MaxWidth, Spacing, FontFile,
    Tap, Enabled, Selected, Down, Off, On, OffColor, OnColor, Sliced, Press, Swallow,
    Placeholder, PlaceholderColor, MaxLength, Mode, Direction, Bounce, Content,
    Rate, Burst, Life, Speed, Angle, Spread, Gravity, StartSize, EndSize, EndColor,
    Gap, Columns, LayoutFile, Name, Autoplay, Loop, Next, Duration, Timeline,
    // From here on the value is a list of keys.
    PositionKeys, OffsetKeys, ScaleKeys, RotationKeys, OpacityKeys, TintKeys, VisibleKeys, PictureKeys,
};
// clang-format on

constexpr bool isNode(Kind kind)
{
    return kind < Kind::Timeline;
}

constexpr bool holdsKeys(Attr attr)
{
    return attr >= Attr::PositionKeys;
}

struct Rule {
    Attr attr;
    std::string_view name;
    Type type;
    /// Bit n stands for the `Kind` n.
    std::uint32_t kinds;
    std::string_view words;

    std::optional<Value> parse(std::string_view text) const;
    /// What `parse` takes, for error messages.
    std::string expectation() const;
};

std::optional<Kind> findKind(std::string_view name);
/// Null when the kind has no such attribute.
const Rule* findRule(Kind kind, std::string_view name);
/// Whether any kind has the attribute.
bool isAttribute(std::string_view name);

} // namespace engine::layout

/*
 * Makes the node for one element and applies the attributes peculiar to its kind. makeNode() first
 * takes the kinds for which a size has a special meaning, such as a text box, a wrap width or an
 * emitter's area, and hands it to their makers. The others come from makeUnsized() and are resized
 * afterwards if a size is given. Position, anchor, visibility and the other common attributes are
 * left to the Builder, which also adds the children.
 */
#include "Engine/layout/Nodes.h"

#include "Engine/gfx/BitmapLabel.h"
#include "Engine/gfx/Label.h"
#include "Engine/gfx/NineSlice.h"
#include "Engine/gfx/ParticleEmitter.h"
#include "Engine/gfx/ProgressBar.h"
#include "Engine/gfx/RichText.h"
#include "Engine/gfx/Sprite.h"
#include "Engine/layout/CaptionedItem.h"
#include "Engine/scene/Layer.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/EditBox.h"
#include "Engine/ui/Menu.h"
#include "Engine/ui/ScrollView.h"

namespace engine::layout {
namespace {

constexpr int kDefaultFontSize = 24;
constexpr float kDefaultOutlineWidth = 2;
// Heights grow upwards, so the shadow falls below the letters.
constexpr Vec2 kShadowOffset{0, -2};

enum class InputMode { Text, Password, Phone };

// Null when the element lacks the attribute; the makers hand that on as "no picture" instead of
// looking up an empty name.
RefPtr<Picture> pictureOf(const Element& element, Attr attr = Attr::Picture)
{
    return element.has(attr) ? pictures::get(element.text(attr)) : nullptr;
}

float fontSizeOf(const Element& element)
{
    return float(element.get(Attr::Font, kDefaultFontSize));
}

Color colorOf(const Element& element)
{
    return element.get(Attr::Color, color::White);
}

// The default depends on the caller: sprites blend normally and particles add up, unless the
// element says otherwise.
Blend blendOf(const Element& element, bool additiveByDefault)
{
    return element.get(Attr::Additive, additiveByDefault) ? Blend::Add : Blend::Alpha;
}

/// Unless told otherwise, lines keep to the side by which the text is anchored.
Align alignOf(const Element& element)
{
    const float side = element.get(Attr::Anchor, anchor::Center).x;
    // Only the exact edges count: an anchor of 0 aligns left and 1 right, while anything else,
    // such as 0.25, is centred.
    return element.choice(Attr::Align, side == 0 ? Align::Left : side == 1 ? Align::Right : Align::Center);
}

VerticalAlign verticalAlignOf(const Element& element)
{
    using enum VerticalAlign;
    const float side = element.get(Attr::Anchor, anchor::Center).y;
    // Heights grow upwards, so 0 is the bottom and 1 the top.
    return element.choice(Attr::VerticalAlign, side == 0 ? Bottom : side == 1 ? Top : Middle);
}

void setLettering(Label& label, const Element& element)
{
    label.setFontSize(fontSizeOf(element));
    label.setBold(element.get(Attr::Bold, false));
    // The colour switches the outline on; a width without a colour has no effect.
    if (const auto* outline = element.find<Color>(Attr::Outline))
        label.setOutline(*outline, element.get(Attr::OutlineWidth, kDefaultOutlineWidth));
    if (const auto* shadow = element.find<Color>(Attr::Shadow))
        label.setShadow(*shadow, kShadowOffset);
}

void setState(Control& control, const Element& element)
{
    control.setEnabled(element.get(Attr::Enabled, true));
    control.setSelected(element.get(Attr::Selected, false));
}

RefPtr<Node> makeSprite(const Element& element)
{
    const auto sprite = make<Sprite>(pictureOf(element));
    sprite->setFit(element.choice(Attr::Fit, Sprite::Fit::Contain));
    sprite->setFlipX(element.get(Attr::FlipX, false));
    sprite->setFlipY(element.get(Attr::FlipY, false));
    sprite->setBlend(blendOf(element, false));
    sprite->setGrey(element.get(Attr::Grey, false));
    return sprite;
}

RefPtr<Node> makeSlice(const Element& element)
{
    const auto slice = element.has(Attr::Picture) ? make<NineSlice>(element.text(Attr::Picture)) : make<NineSlice>();
    if (const auto* corner = element.find<Vec2>(Attr::Corner))
        slice->setCorner({corner->x, corner->y});
    return slice;
}

RefPtr<Node> makeLabel(const Element& element, Size box)
{
    const auto label = make<Label>();
    setLettering(*label, element);
    label->setTextColor(colorOf(element));
    label->setBox(box);
    label->setAlign(alignOf(element), verticalAlignOf(element));
    label->setMaxWidth(element.get(Attr::MaxWidth, 0.0f));
    // Last, so that it is measured once.
    label->setText(element.text(Attr::Text));
    return label;
}

RefPtr<Node> makeRichText(const Element& element, float width)
{
    const auto rich = make<RichText>();
    // The width is 0 for an element without a size.
    rich->setWrapWidth(width);
    rich->setAlign(alignOf(element));
    if (const auto* spacing = element.find<float>(Attr::Spacing))
        rich->setLineSpacing(*spacing);
    // The whole text becomes one run in a single colour and font size. Without the attribute no
    // run is added at all.
    if (const auto* text = element.find<std::string>(Attr::Text))
        rich->append({{*text, colorOf(element), fontSizeOf(element)}});
    return rich;
}

RefPtr<Node> makeBar(const Element& element)
{
    const auto bar = make<ProgressBar>(pictureOf(element));
    bar->setPercent(element.get(Attr::Percent, 0.0f));
    return bar;
}

RefPtr<Node> makeMenu(const Element& element)
{
    const auto menu = make<Menu>();
    menu->setEnabled(element.get(Attr::Enabled, true));
    menu->setSwallowsTouches(element.get(Attr::Swallow, true));
    return menu;
}

RefPtr<MenuItem> makeCaptionedItem(const Element& element)
{
    const Color normal = colorOf(element);
    // The other two colours fall back to the normal one, so a caption with only a colour looks the
    // same in every state.
    const CaptionedItem::Colors colors{normal, element.get(Attr::OnColor, normal), element.get(Attr::OffColor, normal)};
    const auto item = make<CaptionedItem>(element.text(Attr::Text), colors);
    setLettering(item->caption(), element);
    return item;
}

RefPtr<Node> makeItem(const Element& element)
{
    using enum MenuItem::State;
    // Only an element with a text pays for a label; everything below applies to both sorts of
    // item.
    const auto item = element.has(Attr::Text) ? makeCaptionedItem(element) : make<MenuItem>();
    item->setSliced(element.get(Attr::Sliced, false));
    item->setPicture(Normal, pictureOf(element));
    // An item has one picture for being selected, whether that means switched on or pressed. If
    // both attributes are given, the one for on wins and the one for down is not used; with
    // neither, the picture is null.
    item->setPicture(Selected, pictureOf(element, element.has(Attr::On) ? Attr::On : Attr::Down));
    item->setPicture(Disabled, pictureOf(element, Attr::Off));
    item->setActivateStyle(element.get(Attr::Press, MenuItem::kShrink));
    setState(*item, element);
    return item;
}

RefPtr<Node> makeButton(const Element& element)
{
    using enum Button::State;
    const auto button = make<Button>();
    setLettering(button->titleLabel(), element);
    button->setTitleColor(Normal, colorOf(element));
    // Unlike a captioned item, a button is not told the normal colour when one of these is
    // missing; what to show is then up to the button.
    for (const auto& [state, attr] : {std::pair{Selected, Attr::OnColor}, {Disabled, Attr::OffColor}}) {
        if (const auto* color = element.find<Color>(attr))
            button->setTitleColor(state, *color);
    }
    button->setBackground(Normal, pictureOf(element));
    // A button tells pressed from selected, so here both pictures have a place of their own,
    // unlike in makeItem().
    button->setBackground(Highlighted, pictureOf(element, Attr::Down));
    button->setBackground(Selected, pictureOf(element, Attr::On));
    button->setBackground(Disabled, pictureOf(element, Attr::Off));
    button->setTitle(element.text(Attr::Text));
    setState(*button, element);
    return button;
}

RefPtr<Node> makeEditBox(const Element& element)
{
    const auto box = make<EditBox>();
    const InputMode mode = element.choice(Attr::Mode, InputMode::Text);
    box->background().setPicture(pictureOf(element));
    box->setFontSize(fontSizeOf(element));
    box->setTextColor(colorOf(element));
    box->setPlaceholder(element.text(Attr::Placeholder));
    box->setPlaceholderColor(element.get(Attr::PlaceholderColor, color::Grey));
    box->setMaxLength(std::size_t(element.get(Attr::MaxLength, 0)));
    // One attribute drives two switches, so at most one of them is on, and plain text turns both
    // off.
    box->setPassword(mode == InputMode::Password);
    box->setPhoneMode(mode == InputMode::Phone);
    box->setText(element.text(Attr::Text));
    return box;
}

RefPtr<Node> makeScrollView(const Element& element, Size size)
{
    const auto view = make<ScrollView>(size, element.choice(Attr::Direction, Direction::Vertical));
    // Content is measured against the view and defaults to the same size. In a view of 300 by 400,
    // a content of once the width and twice the height is 300 by 800.
    const Vec2 content = element.get(Attr::Content, Measure{{1, 1}, {}}).within(size);
    view->setBounces(element.get(Attr::Bounce, true));
    view->setContentSize({content.x, content.y});
    // Heights count from the bottom, so the top can only be found once the content's size is set.
    view->scrollToTop();
    return view;
}

RefPtr<Node> makeEmitter(const Element& element, Size area)
{
    ParticleSettings settings;
    // The setting's present value is the fallback, so an absent attribute keeps the default of
    // ParticleSettings. The setting's type also decides as what type the attribute is read, so the
    // two have to agree.
    const auto read = [&](Attr attr, auto& setting) { setting = element.get(attr, setting); };
    read(Attr::Rate, settings.rate);
    read(Attr::Burst, settings.burst);
    read(Attr::Duration, settings.duration);
    read(Attr::Life, settings.life);
    read(Attr::Speed, settings.speed);
    read(Attr::Angle, settings.direction);
    read(Attr::Spread, settings.spread);
    read(Attr::Gravity, settings.gravity);
    read(Attr::StartSize, settings.startSize);
    read(Attr::EndSize, settings.endSize);
    read(Attr::Color, settings.startColor);
    // Has to follow the reading of the start colour: without an end colour, particles fade to a
    // transparent version of that one.
    settings.endColor = element.get(Attr::EndColor, settings.startColor.withAlpha(0));
    settings.area = area;
    settings.blend = blendOf(element, true);
    return make<ParticleEmitter>(pictureOf(element), settings);
}

/// For the kinds to which a size means just that.
RefPtr<Node> makeUnsized(const Element& element)
{
    switch (element.kind) {
    case Kind::Layer: return make<Layer>();
    // Without a colour the layer is transparent, not white as colorOf() would make it.
    case Kind::Fill: return make<ColorLayer>(element.get(Attr::Color, color::Clear));
    case Kind::Gradient:
        return make<GradientLayer>(element.get(Attr::Top, color::Clear), element.get(Attr::Bottom, color::Clear));
    case Kind::Sprite: return makeSprite(element);
    case Kind::Slice: return makeSlice(element);
    case Kind::BitmapLabel: return make<BitmapLabel>(element.text(Attr::FontFile), element.text(Attr::Text));
    case Kind::Bar: return makeBar(element);
    case Kind::Menu: return makeMenu(element);
    case Kind::Item: return makeItem(element);
    case Kind::Button: return makeButton(element);
    case Kind::Edit: return makeEditBox(element);
    // Plain nodes, rows, columns, grids and embeds need no class of their own: the Builder
    // arranges the children of the middle three and adds the embedded layout to the last.
    default: return make<Node>();
    }
}

} // namespace

RefPtr<Node> makeNode(const Element& element, std::optional<Size> size)
{
    switch (element.kind) {
    // These makers need a definite size, so a missing one becomes zero.
    case Kind::Label: return makeLabel(element, size.value_or(Size{}));
    case Kind::Rich: return makeRichText(element, size.value_or(Size{}).width);
    case Kind::Scroll: return makeScrollView(element, size.value_or(Size{}));
    case Kind::Particles: return makeEmitter(element, size.value_or(Size{}));
    default: break;
    }
    const RefPtr<Node> node = makeUnsized(element);
    // Without a size the node keeps the one it came with; setting zero here would overwrite it.
    if (size)
        node->setSize(*size);
    return node;
}

} // namespace engine::layout

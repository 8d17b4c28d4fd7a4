/*
 * Walks an expanded layout from the root down, checking each element's place and required
 * attributes and then each attribute's value. A value is first rewritten to its packed form, and
 * that form is what gets parsed and looked up among pictures, fonts and layouts. Errors go to the
 * job's diagnostics and the walk carries on, so one run reports many of them. The tag is changed
 * in place, so it must be checked before it is written out.
 */
#include "Tools/packer/layouts/Checker.h"

#include "Tools/packer/core/Parse.h"

#include <fmt/format.h>

#include <cmath>

namespace packer {

using namespace engine::layout;

namespace {

// Attributes without which an element of that kind is refused; a kind may be listed more than
// once.
constexpr std::pair<Kind, std::string_view> kRequired[] = {
    {Kind::BitmapLabel, "font"}, {Kind::Bar, "picture"}, {Kind::Particles, "picture"}, {Kind::Grid, "columns"},
    {Kind::Embed, "layout"},     {Kind::Edit, "size"},   {Kind::Scroll, "size"},
};

} // namespace

std::string packedLayoutName(std::string_view name)
{
    return fmt::format("res/{}.ccbi", name);
}

Checker::Checker(const Job& job, const std::set<std::string>& layouts) : m_job(job), m_layouts(layouts) {}

// The root has no parent, which exempts it from the rule on where elements may stand.
void Checker::check(Tag& layout) const
{
    check(layout, std::nullopt);
}

void Checker::check(Tag& tag, std::optional<Kind> parent) const
{
    Diagnostics& diagnostics = m_job.diagnostics;
    const auto kind = findKind(tag.name);
    if (!kind) {
        // Without a kind there are no rules to apply, so the children are left unchecked as well.
        diagnostics.error(tag.origin, "unknown element <{}>", tag.name);
        return;
    }
    // A layout may only be the root, and only nodes may have children.
    if (parent && (*kind == Kind::Layout || !isNode(*parent)))
        diagnostics.error(tag.origin, "<{}> cannot be here", tag.name);
    if (!isNode(*kind) && tag.find("picture") && parent != Kind::Sprite)
        diagnostics.error(tag.origin, "only a sprite's picture can be animated");
    for (const auto& [needy, attribute] : kRequired) {
        if (needy == *kind && !tag.find(attribute))
            diagnostics.error(tag.origin, "<{}> needs {}=\"...\"", tag.name, attribute);
    }

    // This follows the check for required attributes, which would otherwise miss the `size` taken
    // here, and precedes the loop below, which would judge "screen" as a size and must not have
    // its attributes added or removed under it.
    if (tag.get("size") == "screen") {
        tag.take("size");
        tag.set("screen", "true");
    }
    for (Tag::Attribute& attribute : tag.attributes)
        checkAttribute(tag, *kind, attribute);
    for (Tag& child : tag.children)
        check(child, kind);
}

void Checker::checkAttribute(const Tag& tag, Kind kind, Tag::Attribute& attribute) const
{
    const Rule* rule = findRule(kind, attribute.name);
    if (!rule) {
        m_job.diagnostics.error(tag.origin, "<{}> has no attribute \"{}\"", tag.name, attribute.name);
        return;
    }
    // Rewriting comes first, so that the parser judges the very text that is packed.
    attribute.value = packedForm(*rule, attribute.value);
    if (const auto value = rule->parse(attribute.value))
        checkReferences(tag.origin, *rule, *value);
    else
        m_job.diagnostics.error(tag.origin, "{}=\"{}\": expected {}", rule->name, attribute.value, rule->expectation());
}

void Checker::checkReferences(const Origin& origin, const Rule& rule, const Value& value) const
{
    const auto expect = [&](bool known, std::string_view what, const std::string& name) {
        if (!known)
            m_job.diagnostics.error(origin, "unknown {} \"{}\"", what, name);
    };
    // Null when the value holds no string; only the branches for names dereference it.
    const auto* name = std::get_if<std::string>(&value);
    if (rule.attr == Attr::PictureKeys) {
        for (const Key& key : std::get<Keys>(value))
            expect(m_job.pictures.contains(key.picture), "picture", key.picture);
    } else if (rule.type == Type::Picture) {
        expect(m_job.pictures.contains(*name), "picture", *name);
    } else if (rule.attr == Attr::FontFile) {
        // Fonts are looked up among the declared outputs, so the step that adds them must have run
        // before.
        expect(m_job.outputs.contains(*name), "font", *name);
    } else if (rule.attr == Attr::LayoutFile) {
        // Both sides are packed names here: `packedForm` has already turned "mail_window" into
        // "res/mail_window.ccbi".
        expect(m_layouts.contains(*name), "layout", *name);
    }
}

std::string Checker::packedForm(const Rule& rule, const std::string& text) const
{
    // The source spells a line feed as a backslash and an n; the packed text holds the real
    // character.
    if (rule.attr == Attr::Text)
        return replaceAll(text, "\\n", "\n");
    if (rule.attr == Attr::LayoutFile)
        return packedLayoutName(text);
    if (rule.attr != Attr::TintKeys)
        return rule.type == Type::Color ? packedColor(text) : text;

    // Only the second of a key's colon-separated fields is a colour. The others, and keys with a
    // single field, are joined again as they were.
    std::vector<std::string> keys;
    for (const std::string_view key : splitAt(text)) {
        auto fields = splitAt(key, ":");
        const std::string color = fields.size() > 1 ? packedColor(fields[1]) : "";
        if (fields.size() > 1)
            fields[1] = color;
        keys.push_back(fmt::to_string(fmt::join(fields, ":")));
    }
    return fmt::to_string(fmt::join(keys, " "));
}

/// What is no colour comes back as it is, to be refused with the other bad values.
std::string Checker::packedColor(std::string_view text) const
{
    // Text that the palette cannot read, or that the engine can read by itself, needs no
    // rewriting.
    const auto gradient = m_job.palette.read(text);
    if (!gradient || parseValue(Type::Color, text))
        return std::string(text);

    // The palette multiplies by the opacity, which would turn "gold@0" black.
    const Pixel hue = m_job.palette.read(split(text, "@").front()).value_or(*gradient).stops.front();
    // Dividing by the alpha undoes the multiplication: 0.4 at alpha 0.5 gives 0.8, written as 204
    // or "cc". A fully transparent hue gives 0 instead of a division by zero.
    const auto channel = [&](float value) { return hue.a > 0 ? std::lround(value / hue.a * 255) : 0; };
    // The hue comes from the name without its "@" part, but the opacity from the full text: 0.5
    // becomes 128, or "80". Only the first stop of a gradient counts.
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", channel(hue.r), channel(hue.g), channel(hue.b),
                       std::lround(gradient->stops.front().a * 255));
}

} // namespace packer

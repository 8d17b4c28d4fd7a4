/*
 * Keeps styles and templates by name and merges styles into tags. A file's library sits in front
 * of the shared one: lookups try its own definitions first and then ask the shared library, so a
 * file can replace a shared definition for itself. Duplicates are an error only within one
 * library, where the first definition stays.
 */
#include "Tools/packer/layouts/Library.h"

#include "Engine/layout/format/Schema.h"

#include <ranges>

namespace packer {
namespace {

// Ends the recursion when styles inherit from each other in a circle.
constexpr int kDeepestInheritance = 8;

} // namespace

Library::Library(Diagnostics& diagnostics, const Library* shared) : m_diagnostics(diagnostics), m_shared(shared) {}

void Library::adopt(Tag& parent)
{
    for (Tag& style : parent.takeChildren("style")) {
        for (const auto& [name, value] : style.attributes) {
            // `style` is let through because it names the styles that this one inherits from.
            if (name != "style" && !engine::layout::isAttribute(name))
                m_diagnostics.error(style.origin, "unknown attribute \"{}\"", name);
        }
        define(m_styles, std::move(style));
    }
    for (Tag& definition : parent.takeChildren("template"))
        define(m_templates, std::move(definition));
}

const Tag* Library::findTemplate(std::string_view name) const
{
    if (const auto found = m_templates.find(name); found != m_templates.end())
        return &found->second;
    return m_shared ? m_shared->findTemplate(name) : nullptr;
}

const Tag* Library::findStyle(std::string_view name) const
{
    if (const auto found = m_styles.find(name); found != m_styles.end())
        return &found->second;
    return m_shared ? m_shared->findStyle(name) : nullptr;
}

void Library::applyStyles(Tag& tag, int depth) const
{
    // Taking the list strips it from the tag even when a style turns out to be unknown.
    const auto list = tag.take("style");
    if (!list)
        return;
    if (depth > kDeepestInheritance) {
        m_diagnostics.error(tag.origin, "style \"{}\" inherits from itself", *list);
        return;
    }

    const auto names = engine::layout::splitAt(*list);
    // Attributes are added only where missing, so going backwards lets later styles win: with "a
    // b" both giving a colour, b's is added first and a's is skipped.
    for (const std::string_view name : names | std::views::reverse) {
        const Tag* definition = findStyle(name);
        if (!definition) {
            m_diagnostics.error(tag.origin, "unknown style \"{}\"", name);
            continue;
        }
        // A copy, since resolving it takes out its `style` and its attributes are moved away,
        // while the definition serves other tags.
        Tag style = *definition;
        // Inherited attributes are filled in before the merge, so a later style's inherited value
        // also beats an earlier style's own.
        applyStyles(style, depth + 1);
        for (Tag::Attribute& attribute : style.attributes) {
            if (!tag.find(attribute.name))
                tag.attributes.push_back(std::move(attribute));
        }
    }
}

void Library::define(Definitions& definitions, Tag definition)
{
    // The name becomes the key and leaves the attributes, which for a template are its parameters
    // and for a style what it gives.
    const auto name = definition.take("name");
    if (!name) {
        m_diagnostics.error(definition.origin, "<{}> needs a name", definition.name);
        return;
    }
    if (const auto earlier = definitions.find(*name); earlier != definitions.end()) {
        m_diagnostics.error(definition.origin, "{} \"{}\" is already defined at {}", definition.name, *name,
                            earlier->second.origin.toString());
        return;
    }
    definitions.emplace(*name, std::move(definition));
}

} // namespace packer

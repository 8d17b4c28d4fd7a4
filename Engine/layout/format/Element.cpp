/*
 * Turns the bytes of a layout into a tree of elements. Syntax and root are checked first, then
 * each element is read recursively, its attributes converted by the rules of the schema. The first
 * problem ends the whole parse, so the caller gets a complete tree or nothing.
 */
#include "Engine/layout/format/Element.h"

#include <fmt/format.h>
#include <tinyxml2.h>

namespace engine::layout {
namespace {

std::optional<Element> parseElement(const tinyxml2::XMLElement& xml, std::string& problem)
{
    const auto kind = findKind(xml.Name());
    if (!kind) {
        problem = fmt::format("unknown element <{}>", xml.Name());
        return std::nullopt;
    }

    Element element{*kind};
    for (const auto* attribute = xml.FirstAttribute(); attribute; attribute = attribute->Next()) {
        // The same name can have another rule for another kind. A name without a rule and a value
        // that does not parse share one message.
        const Rule* rule = findRule(*kind, attribute->Name());
        auto value = rule ? rule->parse(attribute->Value()) : std::nullopt;
        if (!value) {
            problem = fmt::format("<{}> cannot have {}=\"{}\"", xml.Name(), attribute->Name(), attribute->Value());
            return std::nullopt;
        }
        element.attributes.emplace_back(rule->attr, std::move(*value));
    }
    for (const auto* child = xml.FirstChildElement(); child; child = child->NextSiblingElement()) {
        auto parsed = parseElement(*child, problem);
        if (!parsed)
            return std::nullopt;
        element.children.push_back(std::move(*parsed));
    }
    return element;
}

} // namespace

const Value* Element::find(Attr attr) const
{
    const auto* const end = attributes.data() + attributes.size();
    // The first match wins. The pointer returned leads into `attributes` and lasts only until that
    // list changes.
    for (const auto* entry = attributes.data(); entry != end; ++entry) {
        if (entry->first == attr)
            return &entry->second;
    }
    return nullptr;
}

std::string_view Element::text(Attr attr) const
{
    const auto* value = find<std::string>(attr);
    // The view refers to the string inside this element, so it must not outlive it.
    return value ? *value : std::string_view();
}

std::optional<Element> parseLayout(std::string_view bytes, std::string& problem)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS) {
        problem = document.ErrorName();
        return std::nullopt;
    }
    // An unknown name yields an empty optional, which also compares unequal to `Kind::Layout`.
    if (!document.RootElement() || findKind(document.RootElement()->Name()) != Kind::Layout) {
        problem = "the root element is not <layout>";
        return std::nullopt;
    }
    return parseElement(*document.RootElement(), problem);
}

} // namespace engine::layout

/*
 * Holds an XML element as a plain value that can be copied, edited and printed without the
 * parser's document. `read` builds the tree recursively and `toXml` prints it back, with
 * attributes and children in their stored order. The lookups hand out pointers and views into the
 * tag's attributes, so a change to these may leave them dangling.
 */
#include "Tools/packer/layouts/Tag.h"

#include <tinyxml2.h>

#include <algorithm>

namespace packer {
namespace {

// The printer escapes special characters itself, so values are passed as they are.
void print(const Tag& tag, tinyxml2::XMLPrinter& printer)
{
    printer.OpenElement(tag.name.c_str());
    for (const auto& [name, value] : tag.attributes)
        printer.PushAttribute(name.c_str(), value.c_str());
    for (const Tag& child : tag.children)
        print(child, printer);
    printer.CloseElement();
}

} // namespace

Tag Tag::read(const tinyxml2::XMLElement& element, const std::string& file, Diagnostics& diagnostics)
{
    Tag tag{element.Name(), {file, element.GetLineNum()}};
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
        tag.attributes.push_back({attribute->Name(), attribute->Value()});
    for (const auto* child = element.FirstChild(); child; child = child->NextSibling()) {
        // Nodes that are neither elements nor text, such as comments, are dropped.
        if (child->ToElement())
            tag.children.push_back(read(*child->ToElement(), file, diagnostics));
        else if (child->ToText())
            diagnostics.error({file, child->GetLineNum()}, "loose text in <{}>; use text=\"...\"", tag.name);
    }
    return tag;
}

// The pointer tells a missing attribute, null, from an empty one; `get` returns an empty view for
// both.
const std::string* Tag::find(std::string_view attribute) const
{
    for (const Attribute& candidate : attributes) {
        if (candidate.name == attribute)
            return &candidate.value;
    }
    return nullptr;
}

std::string_view Tag::get(std::string_view attribute) const
{
    const std::string* value = find(attribute);
    return value ? *value : std::string_view();
}

// An existing attribute keeps its place and a new one goes to the end, so a name is not doubled.
void Tag::set(std::string_view attribute, std::string value)
{
    for (Attribute& candidate : attributes) {
        if (candidate.name == attribute) {
            candidate.value = std::move(value);
            return;
        }
    }
    attributes.push_back({std::string(attribute), std::move(value)});
}

std::optional<std::string> Tag::take(std::string_view attribute)
{
    const std::string* found = find(attribute);
    if (!found)
        return std::nullopt;
    // Copied first, because `found` points into the list that the next line erases from.
    std::string value = *found;
    std::erase_if(attributes, [&](const Attribute& candidate) { return candidate.name == attribute; });
    return value;
}

// Both the children taken and those left keep their order.
std::vector<Tag> Tag::takeChildren(std::string_view childName)
{
    const auto named = [&](const Tag& child) { return child.name == childName; };
    std::vector<Tag> taken;
    std::ranges::copy_if(children, std::back_inserter(taken), named);
    std::erase_if(children, named);
    return taken;
}

std::string Tag::toXml() const
{
    tinyxml2::XMLPrinter printer;
    print(*this, printer);
    // The text belongs to the printer, so it is copied into the returned string before the printer
    // goes.
    return printer.CStr();
}

} // namespace packer

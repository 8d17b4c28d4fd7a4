/*
 * Reads attributes, text and child elements of an XML node for the typed getters. A missing
 * attribute is a null pointer in find, which has turns into false and text into an error.
 */
#include "Sandbox/world/Row.h"

#include "Sandbox/net/Errors.h"

#include <tinyxml2.h>

namespace sandbox {

bool Row::has(const char* attribute) const
{
    return find(attribute) != nullptr;
}

std::string_view Row::content() const
{
    // A row may wrap a whole document, which is no element; that and an element without text both
    // give an empty string.
    const auto* element = m_node->ToElement();
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}

std::vector<Row> Row::rows(std::string_view path) const
{
    const auto bar = path.find('|');
    const std::string name(path.substr(0, bar));
    std::vector<Row> found;
    for (auto* child = m_node->FirstChildElement(name.c_str()); child;
         child = child->NextSiblingElement(name.c_str())) {
        if (bar == std::string_view::npos) {
            found.emplace_back(*child);
            continue;
        }
        // The rest of the path is searched below each match, so "rewards|reward" lists the
        // children of the first "rewards" before those of the second.
        const auto below = Row(*child).rows(path.substr(bar + 1));
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

const char* Row::find(const char* attribute) const
{
    const auto* element = m_node->ToElement();
    return element ? element->Attribute(attribute) : nullptr;
}

std::string_view Row::text(const char* attribute) const
{
    if (const char* value = find(attribute))
        return value;
    fail("<{}> at line {} has no attribute \"{}\"", m_node->Value(), m_node->GetLineNum(), attribute);
    return "";
}

void Row::reportBadNumber(const char* attribute) const
{
    // The attribute is known to exist here, because get asks has first.
    fail("<{}> at line {}: {}=\"{}\" is not a number of the type asked for", m_node->Value(), m_node->GetLineNum(),
         attribute, find(attribute));
}

} // namespace sandbox

/*
 * Wraps a tinyxml2 node for reading names, texts, attributes and descendants. Each child shares
 * ownership with its parent, so a row remains usable after the file object is gone. Path queries
 * go down one level per recursion and collect into one vector, while attribute lookups go through
 * findAttribute, which remembers its last hit.
 */
#include "Game/core/config/QOR_XmlNode.h"

#include <tinyxml2.h>

#include <cstring>

namespace {

std::string_view orEmpty(const char* text)
{
    // A string_view must not be built from a null pointer, which tinyxml2 returns for absent text.
    return text ? text : "";
}

} // namespace

QOR_XmlNode::QOR_XmlNode(std::shared_ptr<const tinyxml2::XMLNode> node) : m_node(std::move(node)) {}

std::string_view QOR_XmlNode::getName() const
{
    return orEmpty(m_node->Value());
}

std::string_view QOR_XmlNode::getText() const
{
    const tinyxml2::XMLElement* element = m_node->ToElement();
    return orEmpty(element ? element->GetText() : nullptr);
}

const char* QOR_XmlNode::findAttribute(const char* name) const
{
    const tinyxml2::XMLElement* element = m_node->ToElement();
    // The document node above the root is not an element and so has no attributes.
    if (!element)
        return nullptr;
    // An element's attributes have names of their own, so the first found is the only one.
    const tinyxml2::XMLAttribute* first = element->FirstAttribute();
    // The search starts behind the last hit and then wraps round to the front. With attributes id,
    // name, type and name found last, a request for id tries type first and then finds id. If the
    // last hit was the final attribute, start is null and the second search covers the whole list.
    const tinyxml2::XMLAttribute* start = m_lastFound ? m_lastFound->Next() : first;
    const auto search = [&](const tinyxml2::XMLAttribute* from, const tinyxml2::XMLAttribute* end) -> const char* {
        for (const tinyxml2::XMLAttribute* attribute = from; attribute != end; attribute = attribute->Next()) {
            if (std::strcmp(attribute->Name(), name) == 0) {
                m_lastFound = attribute;
                return attribute->Value();
            }
        }
        return nullptr;
    };
    const char* found = search(start, nullptr);
    return found ? found : search(first, start);
}

bool QOR_XmlNode::hasAttribute(const char* name) const
{
    return findAttribute(name) != nullptr;
}

std::string_view QOR_XmlNode::queryAttributeByName(const char* name) const
{
    return orEmpty(findAttribute(name));
}

std::vector<QOR_XmlNode> QOR_XmlNode::getChilden() const
{
    std::vector<QOR_XmlNode> children;
    // The pair builds a shared_ptr that points at the child but shares the parent's ownership, so
    // the child is never deleted on its own.
    for (const auto* child = m_node->FirstChildElement(); child; child = child->NextSiblingElement())
        children.push_back(QOR_XmlNode({m_node, child}));
    return children;
}

std::vector<QOR_XmlNode> QOR_XmlNode::select(std::string_view path) const
{
    std::vector<QOR_XmlNode> nodes;
    queryNodesByName(path, nodes);
    return nodes;
}

std::optional<QOR_XmlNode> QOR_XmlNode::selectFirst(std::string_view path) const
{
    const std::vector<QOR_XmlNode> nodes = select(path);
    return nodes.empty() ? std::nullopt : std::optional(nodes.front());
}

bool QOR_XmlNode::queryNodesByName(std::string_view path, std::vector<QOR_XmlNode>& nodes) const
{
    const std::size_t bar = path.find('|');
    for (QOR_XmlNode& child : getChilden()) {
        // With no bar left, substr takes the whole path. "background|music" first matches
        // background here, then recurses with "music".
        if (child.getName() != path.substr(0, bar))
            continue;
        if (bar == path.npos)
            nodes.push_back(std::move(child));
        else
            child.queryNodesByName(path.substr(bar + 1), nodes);
    }
    return !nodes.empty();
}

#pragma once

#include "Game/core/config/QOR_ClientData.h"
#include "Game/core/function/FunctionType.h"

/// A help text, found by its feature or by its name.
class QOR_RuleData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("functionType", m_type);
        node.read("name", m_name);
        node.read("richText", m_richText);
        node.read("content", m_content);
        return true;
    }

    FunctionType getType() const { return m_type; }
    const std::string& getName() const { return m_name; }
    /// Whether the content is in the markup of `QOR_RichText`.
    bool getRichText() const { return m_richText; }
    const std::string& getContent() const { return m_content; }

private:
    FunctionType m_type = FunctionType::None;
    std::string m_name;
    bool m_richText = false;
    std::string m_content;
};

#pragma once

#include <string>

namespace engine {
class Node;
}

/// Something that a layout names and that the generated class must declare.
class CcbProperty {
public:
    explicit CcbProperty(std::string name) : m_name(std::move(name)) {}
    virtual ~CcbProperty() = default;

    const std::string& getName() const { return m_name; }
    /// Appends the declaration.
    virtual void generalCode(std::string& code) const = 0;

private:
    std::string m_name;
};

/// A node that the window binds to a member.
class CcbAssignedMember : public CcbProperty {
public:
    CcbAssignedMember(std::string name, const engine::Node& node);

    void generalCode(std::string& code) const override;
    /// The header that declares the node's class.
    std::string_view getHeader() const { return m_header; }

private:
    std::string_view m_typeName;
    std::string_view m_header;
};

/// A tap handler. Menu items and buttons call theirs alike.
class CcbSelector : public CcbProperty {
public:
    using CcbProperty::CcbProperty;

    void generalCode(std::string& code) const override;
};

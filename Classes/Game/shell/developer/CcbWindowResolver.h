#pragma once

#include "Engine/layout/Layout.h"
#include "Game/shell/developer/CcbProperty.h"

/// Reads a layout as its owner, notes down each member and handler once, and writes the code of a window for them.
class CcbWindowResolver final : private engine::LayoutOwner {
public:
    /// A layout that cannot be read gives a window without members and handlers.
    explicit CcbWindowResolver(std::string layoutPath);

    /// The include lines that the class needs.
    std::string getInheritHeader() const;
    std::string getHeaderContent(std::string_view className) const;
    std::string getCppContent(std::string_view className) const;

private:
    bool bindMember(std::string_view name, engine::Node& node) override;
    engine::TapHandler findTapHandler(std::string_view name) override;

    std::string getMemberString() const;
    std::string getSelectorString() const;

    std::string m_layoutPath;
    std::vector<CcbAssignedMember> m_members;
    std::vector<CcbSelector> m_selectors;
};

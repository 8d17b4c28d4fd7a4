#pragma once

#include "Game/shell/developer/CcbWindowResolver.h"

/// A developer's tool: writes the header and the source of a new window class for a layout, with every member
/// bound and an empty body for every handler.
class CcbWindowClass {
public:
    CcbWindowClass(std::string className, std::string layoutPath);

    /// `folder` ends in its separator. False when the name is empty or a file cannot be written.
    static bool generatClass(const std::string& className, const std::string& layoutPath, const std::string& folder);

    bool generalHeader(const std::string& path) const;
    bool generalCpp(const std::string& path) const;

private:
    std::string getNoteContent(std::string_view extension) const;

    std::string m_name;
    CcbWindowResolver m_resolver;
};

/*
 * Writes the header and source of a window class to disk. The constructor has the resolver read
 * the layout, and both files are composed from that one reading, so their members and handlers
 * agree. The note at the top and the include guard are made here, while the class code comes from
 * the resolver.
 */
#include "Game/shell/developer/CcbWindowClass.h"

#include "Engine/loop/Clock.h"
#include "Engine/services/Files.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view kProject = "Miravo";
constexpr char kHeaderExtension[] = ".h";
constexpr char kSourceExtension[] = ".cpp";

} // namespace

CcbWindowClass::CcbWindowClass(std::string className, std::string layoutPath)
    : m_name(std::move(className)), m_resolver(std::move(layoutPath))
{}

bool CcbWindowClass::generatClass(const std::string& className, const std::string& layoutPath,
                                  const std::string& folder)
{
    if (className.empty())
        return false;
    const CcbWindowClass window(className, layoutPath);
    // The result is kept for later, so that the source is still written when the header fails;
    // joining both calls with `&&` in this order would skip the second.
    const bool wroteHeader = window.generalHeader(folder + className + kHeaderExtension);
    return window.generalCpp(folder + className + kSourceExtension) && wroteHeader;
}

bool CcbWindowClass::generalHeader(const std::string& path) const
{
    // The guard goes into the text three times, hence the numbered placeholders. The class name in
    // it keeps the guards of two generated windows apart.
    const std::string guard = fmt::format("__{}__{}__", kProject, m_name);
    return engine::files::write(path, fmt::format("{0}#ifndef {1}\n#define {1}\n\n{2}\n{3}#endif /* defined({1}) */",
                                                  getNoteContent(kHeaderExtension), guard,
                                                  m_resolver.getInheritHeader(), m_resolver.getHeaderContent(m_name)));
}

bool CcbWindowClass::generalCpp(const std::string& path) const
{
    return engine::files::write(path, fmt::format("{}#include \"{}{}\"\n\n{}", getNoteContent(kSourceExtension), m_name,
                                                  kHeaderExtension, m_resolver.getCppContent(m_name)));
}

std::string CcbWindowClass::getNoteContent(std::string_view extension) const
{
    // `tm_mon` counts from 0 and `tm_year` from 1900, so 5 March 2024 is held as 5, 2, 124 and
    // printed as 5/3/2024. Without a local time the zeroed value prints 0/1/1900.
    const std::tm today = engine::clock::localTime(engine::clock::now()).value_or(std::tm{});
    return fmt::format("//\n//  {}{}\n//  {}\n//\n//  Created on {}/{}/{}.\n//\n\n", m_name, extension, kProject,
                       today.tm_mday, today.tm_mon + 1, today.tm_year + 1900);
}

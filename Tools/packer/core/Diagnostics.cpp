/*
 * Keeps errors in an ordered set under a mutex, so that the lines come out the same whichever
 * thread reported first.
 */
#include "Tools/packer/core/Diagnostics.h"

namespace packer {

std::string Origin::toString() const
{
    return fmt::format("{}:{}", file, line);
}

bool Diagnostics::failed() const
{
    const std::lock_guard lock(m_mutex);
    return !m_errors.empty();
}

std::vector<std::string> Diagnostics::lines() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> lines;
    for (const auto& [origin, message] : m_errors)
        lines.push_back(fmt::format("{}: error: {}", origin.toString(), message));
    return lines;
}

void Diagnostics::add(const Origin& origin, std::string message)
{
    const std::lock_guard lock(m_mutex);
    m_errors.emplace(origin, std::move(message));
}

} // namespace packer

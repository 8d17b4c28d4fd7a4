#pragma once

#include <fmt/core.h>

#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace packer {

/// A place in the sources.
struct Origin {
    std::string file;
    int line = 1;

    std::string toString() const;
    auto operator<=>(const Origin&) const = default;
};

/// Collects the errors of a run, from any thread. The same error at the same place is kept once.
class Diagnostics {
public:
    template <typename... Args>
    void error(const Origin& origin, fmt::format_string<Args...> format, Args&&... args)
    {
        add(origin, fmt::format(format, std::forward<Args>(args)...));
    }

    bool failed() const;
    /// "file:line: error: what", in order of place.
    std::vector<std::string> lines() const;

private:
    void add(const Origin& origin, std::string message);

    mutable std::mutex m_mutex;
    std::set<std::pair<Origin, std::string>> m_errors;
};

/// Reports errors at one place. Only the first is passed on, since the others tend to follow from it.
class Reporter {
public:
    Reporter(Diagnostics& diagnostics, Origin origin) : m_diagnostics(diagnostics), m_origin(std::move(origin)) {}

    template <typename... Args>
    void error(fmt::format_string<Args...> format, Args&&... args)
    {
        if (!std::exchange(m_failed, true))
            m_diagnostics.error(m_origin, format, std::forward<Args>(args)...);
    }

    bool failed() const { return m_failed; }

private:
    Diagnostics& m_diagnostics;
    Origin m_origin;
    bool m_failed = false;
};

} // namespace packer

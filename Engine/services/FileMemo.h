#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine::files {

/// Tells that a name may now stand for another file. From any thread.
void noteChange();
std::uint64_t changeCount();

/// What was made of files, by their names, until a file or a search path changes. Saves asking the disk each time.
template <class Value>
class Memo {
public:
    /// Null when absent.
    const Value* find(std::string_view name)
    {
        if (const std::uint64_t count = changeCount(); count != m_changeCount) {
            m_changeCount = count;
            m_values.clear();
        }
        const auto found = m_values.find(name);
        return found == m_values.end() ? nullptr : &found->second;
    }

    void add(std::string_view name, const Value& value) { m_values.emplace(name, value); }

private:
    std::map<std::string, Value, std::less<>> m_values;
    std::uint64_t m_changeCount = 0;
};

} // namespace engine::files

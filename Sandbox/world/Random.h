#pragma once

#include "Sandbox/net/Message.h"

#include <iterator>
#include <utility>

namespace sandbox {

/// Random numbers that depend on the seed alone, whatever the standard library.
class Random {
public:
    explicit Random(u64 seed) : m_state(seed) {}

    u64 next();
    /// From `low` to `high`, both included.
    int between(int low, int high);
    bool chance(int percent) { return between(1, 100) <= percent; }

    /// One element of a container that is not empty.
    template <class Container>
    auto& pick(Container& container)
    {
        return *std::next(std::begin(container), static_cast<std::ptrdiff_t>(next() % std::size(container)));
    }

    template <class T>
    void shuffle(std::vector<T>& values)
    {
        for (auto left = values.size(); left > 1; --left)
            std::swap(values[left - 1], values[next() % left]);
    }

private:
    u64 m_state;
};

} // namespace sandbox

#pragma once

#include <cstddef>
#include <list>
#include <map>

namespace engine {

/// Values by key that remembers the order of their use, so that it can be trimmed to a budget.
template <class Key, class Value>
class LruCache {
public:
    /// Null when absent. The pointer holds until the next `trim`, `erase` or `clear`.
    template <class Lookup>
    Value* find(const Lookup& key)
    {
        const auto found = m_index.find(key);
        if (found == m_index.end())
            return nullptr;
        m_entries.splice(m_entries.end(), m_entries, found->second);
        return &found->second->value;
    }

    /// The key must be absent.
    Value& add(const Key& key, Value value, std::size_t cost)
    {
        const auto entry = m_entries.insert(m_entries.end(), Entry{key, std::move(value), cost});
        m_index.emplace(key, entry);
        m_cost += cost;
        return entry->value;
    }

    /// Drops entries that `mayDrop` accepts, longest unused first, until all costs add up to `budget` or less.
    template <class Predicate>
    void trim(std::size_t budget, Predicate mayDrop)
    {
        for (auto entry = m_entries.begin(); entry != m_entries.end() && m_cost > budget;) {
            if (!mayDrop(entry->key, entry->value)) {
                ++entry;
                continue;
            }
            m_cost -= entry->cost;
            m_index.erase(entry->key);
            entry = m_entries.erase(entry);
        }
    }

    void trim(std::size_t budget)
    {
        trim(budget, [](const Key&, const Value&) { return true; });
    }

    void erase(const Key& key)
    {
        const auto found = m_index.find(key);
        if (found == m_index.end())
            return;
        m_cost -= found->second->cost;
        m_entries.erase(found->second);
        m_index.erase(found);
    }

    void clear() { *this = {}; }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };

    std::list<Entry> m_entries;
    std::map<Key, typename std::list<Entry>::iterator, std::less<>> m_index;
    std::size_t m_cost = 0;
};

} // namespace engine

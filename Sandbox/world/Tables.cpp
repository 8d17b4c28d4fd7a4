/*
 * Loads each XML table once and keeps it, with an index for each file, path and key that find has
 * been asked for. Rows point into the kept documents, so a document must not be dropped or
 * reloaded.
 */
#include "Sandbox/world/Tables.h"

#include "Sandbox/net/Errors.h"

#include <tinyxml2.h>

#include <filesystem>

namespace sandbox {

// Defined here because destroying the documents needs their complete type.
Tables::Tables() = default;
Tables::~Tables() = default;

std::vector<Row> Tables::rows(const std::string& file, std::string_view path)
{
    return Row(document(file)).rows(path);
}

std::optional<Row> Tables::find(const std::string& file, std::string_view path, const char* key, i64 value)
{
    const Index& index = indexOf(file, path, key);
    const auto found = index.find(value);
    return found == index.end() ? std::nullopt : std::optional(found->second);
}

const Tables::Index& Tables::indexOf(const std::string& file, std::string_view path, const char* key)
{
    // Fetched before locking, since document takes the same mutex, which is not recursive.
    const Row root(document(file));
    const std::scoped_lock lock(m_mutex);
    const auto [entry, isNew] = m_indexes.try_emplace(fmt::format("{} {} {}", file, path, key));
    if (isNew) {
        // Emplacing does not replace an entry, so the first row with a repeated key wins.
        for (const Row& row : root.rows(path))
            entry->second.emplace(row.get<i64>(key), row);
    }
    // Map entries do not move when others are added, so the reference outlives the lock.
    return entry->second;
}

const tinyxml2::XMLDocument& Tables::document(const std::string& file)
{
    const std::scoped_lock lock(m_mutex);
    auto& document = m_documents[file];
    if (document)
        return *document;

    document = std::make_unique<tinyxml2::XMLDocument>();
    // Found beside the executable, whatever the working directory.
    const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "sandbox-data" / file;
    if (document->LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS)
        fail("cannot read the table {}: {}", file, document->ErrorStr());
    return *document;
}

Tables& tables()
{
    static Tables instance;
    return instance;
}

} // namespace sandbox

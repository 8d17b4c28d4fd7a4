#include "Sandbox/world/Tables.h"

#include "Sandbox/net/Errors.h"

#include <tinyxml2.h>

#include <filesystem>

namespace sandbox {

Tables::Tables() = default;
Tables::~Tables() = default;

std::vector<Row> Tables::rows(const std::string& file, std::string_view path)
{
    return Row(document(file)).rows(path);
}

std::optional<Row> Tables::find(const std::string& file, std::string_view path, const char* key, i64 value)
{
    for (const Row& row : rows(file, path)) {
        if (row.get<i64>(key) == value)
            return row;
    }
    return std::nullopt;
}

const tinyxml2::XMLDocument& Tables::document(const std::string& file)
{
    const std::scoped_lock lock(m_mutex);
    auto& document = m_documents[file];
    if (document)
        return *document;

    document = std::make_unique<tinyxml2::XMLDocument>();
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

#pragma once

#include "Sandbox/net/Message.h"
#include "Sandbox/world/Row.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace tinyxml2 {
class XMLDocument;
}

namespace sandbox {

/// The sample tables of Assets/config, each parsed on first use. A missing or malformed file is a sandbox error.
class Tables {
public:
    Tables();
    ~Tables();

    /// The elements of `file` ("shop/paylist.xml") at `path` ("pays|pay"), in file order.
    std::vector<Row> rows(const std::string& file, std::string_view path);
    /// The first of those whose attribute `key` has the given value.
    std::optional<Row> find(const std::string& file, std::string_view path, const char* key, i64 value);

private:
    using Index = std::map<i64, Row>;

    const Index& indexOf(const std::string& file, std::string_view path, const char* key);
    const tinyxml2::XMLDocument& document(const std::string& file);

    std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<tinyxml2::XMLDocument>> m_documents;
    std::map<std::string, Index> m_indexes;
};

Tables& tables();

} // namespace sandbox

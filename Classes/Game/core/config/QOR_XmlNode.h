#pragma once

#include "Game/core/Types.h"
#include "Game/core/text/Numbers.h"

#include <memory>
#include <optional>

namespace tinyxml2 {
class XMLAttribute;
class XMLNode;
} // namespace tinyxml2

/// An element of a configuration file. It is cheap to copy and keeps its document alive.
///
/// A path names one element per level below this one, joined by "|": "messages|message".
class QOR_XmlNode {
public:
    std::string_view getName() const;
    std::string_view getText() const;

    bool hasAttribute(const char* name) const;
    /// Empty when the attribute is missing.
    std::string_view queryAttributeByName(const char* name) const;

    /// An attribute as a string, a flag, an enum or a number (see `toNumber`); empty or 0 when it is missing.
    template <class T>
    T get(const char* name) const
    {
        if constexpr (std::is_same_v<T, std::string>)
            return std::string(queryAttributeByName(name));
        else
            return toNumber<T>(queryAttributeByName(name));
    }
    template <class T>
    void read(const char* name, T& field) const
    {
        field = get<T>(name);
    }

    std::vector<QOR_XmlNode> getChilden() const;
    /// The elements at `path`, in document order.
    std::vector<QOR_XmlNode> select(std::string_view path) const;
    std::optional<QOR_XmlNode> selectFirst(std::string_view path) const;
    /// Appends the elements at `path`. True when `nodes` holds any afterwards.
    bool queryNodesByName(std::string_view path, std::vector<QOR_XmlNode>& nodes) const;

    /// One `Row` for each element at `path` that its `readXmlNode` accepts.
    template <class Row>
    RefList<Row> readNodesByName(std::string_view path) const
    {
        RefList<Row> rows;
        for (const QOR_XmlNode& node : select(path)) {
            RefPtr<Row> row = make<Row>();
            if (row->readXmlNode(node))
                rows.push_back(std::move(row));
        }
        return rows;
    }

protected:
    explicit QOR_XmlNode(std::shared_ptr<const tinyxml2::XMLNode> node);

private:
    const char* findAttribute(const char* name) const;

    std::shared_ptr<const tinyxml2::XMLNode> m_node;
    /// Where the last search for an attribute ended: readers mostly ask for a row's attributes in the order of the
    /// file, so the next one is looked for after it.
    mutable const tinyxml2::XMLAttribute* m_lastFound = nullptr;
};

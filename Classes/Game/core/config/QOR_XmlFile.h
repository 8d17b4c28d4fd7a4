#pragma once

#include "Game/core/config/QOR_XmlNode.h"

/// A configuration file: the node above its root element, so that paths begin with the root's name.
class QOR_XmlFile : public QOR_XmlNode {
public:
    /// Reads the scrambled table that `path` stands for. A missing or damaged one is an error line and gives a
    /// file without children.
    static QOR_XmlFile create(std::string_view path);
    /// From plain XML; `name` is for the error line.
    static QOR_XmlFile parse(std::string_view xml, std::string_view name = "text");

    /// The name under which a table is stored: "config/item.xml" gives "config/item.cb".
    static std::string parseFileName(std::string_view path);
    static std::string decrypt_stream(std::string stored);
    static std::string encrypt_stream(std::string plain);

private:
    using QOR_XmlNode::QOR_XmlNode;
};

/// The rows of a table in one line: `readRows<QOR_TitleData>("config/title.xml", "titles|title")`.
template <class Row>
RefList<Row> readRows(std::string_view file, std::string_view path)
{
    return QOR_XmlFile::create(file).readNodesByName<Row>(path);
}

/*
 * Checks how tables are found, unscrambled, parsed and turned into rows. A name ending in .xml or
 * .cb leads to the same .cb file, and one that is absent or cannot be parsed gives an error and no
 * children. Paths split by | then select nodes, whose attributes convert to the type asked for.
 */
#include "Game/core/config/QOR_ClientData.h"
#include "Tests/Support/TableTest.h"

namespace {

using XmlFile = TableTest;

// A node without an id leaves 0 here and is refused, which makes readRows() leave the row out.
struct Row : QOR_ClientData {
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("id", id);
        return id != 0;
    }

    u16 id = 0;
};

TEST_F(XmlFile, ReadsAScrambledTableUpToItsEndMark)
{
    // "<a/>", the end mark, "<".
    store("config/v1.2/a.cb", "\x99\x4C\xA8\xB9\xA5\x99");
    // The last < would break the parse if reading went on past the end mark.
    EXPECT_EQ(QOR_XmlFile::create("config/v1.2/a.xml").select("a").size(), 1u);
    EXPECT_EQ(QOR_XmlFile::create("config/v1.2/a.cb").select("a").size(), 1u);
    EXPECT_EQ(QOR_XmlFile::parseFileName("config/a"), "config/a");
}

TEST_F(XmlFile, AMissingOrDamagedTableIsAnErrorAndHasNoChildren)
{
    // The second rows element is never closed, and the intact first one must not be returned
    // either.
    storeTable("cut.xml", R"(<rows><row id="1"/></rows><rows>)");
    store("plain.cb", "<rows/>");
    store("empty.cb", "");
    for (const char* name : {"missing.cb", "cut.cb", "plain.cb", "empty.cb"}) {
        expectError(name);
        EXPECT_TRUE(QOR_XmlFile::create(name).getChilden().empty()) << name;
    }
}

TEST_F(XmlFile, PathsSelectInDocumentOrder)
{
    const auto select = [](std::string_view path) {
        std::string texts;
        for (const QOR_XmlNode& node : QOR_XmlFile::parse(R"(
            <r><g><i>1</i><!-- no --><x>9</x><i>2</i></g>text<i>3</i><g><i>4</i></g></r>
            <r><g><i>5</i></g></r>)")
                                           .select(path))
            texts += std::string(node.getText()) + ";";
        return texts;
    };
    // A path starts at the top level and takes direct children, so r|i finds only 3. An empty part
    // matches nothing.
    const std::pair<const char*, const char*> kCases[] = {
        {"r|g|i", "1;2;4;5;"}, {"r|i", "3;"}, {"r|g", ";;;"}, {"g", ""},
        {"R|i", ""},           {"r||i", ""},  {"r|", ""},     {"", ""}};
    for (const auto& [path, expected] : kCases)
        EXPECT_EQ(select(path), expected) << path;
}

TEST_F(XmlFile, AttributesReadAsTheirLeadingNumber)
{
    // The node is a copy that outlives the file it came from, so it must not depend on that
    // object.
    const QOR_XmlNode node = QOR_XmlFile::parse(R"(<n text="a &amp; b" real=" -1.5x" plus="+7" wide="65537"
        huge="18446744073709551615" yes="true" no="false"/>)")
                                 .getChilden()
                                 .front();
    EXPECT_EQ(node.get<std::string>("text"), "a & b");
    EXPECT_EQ(node.get<int>("text"), 0);
    EXPECT_EQ(node.get<float>("real"), -1.5f);
    EXPECT_EQ(node.get<int>("real"), -1);
    EXPECT_EQ(node.get<u8>("plus"), 7);
    // A number too wide for its type wraps: 65537 - 65536 = 1.
    EXPECT_EQ(node.get<u16>("wide"), 1);
    EXPECT_EQ(node.get<u64>("huge"), ~u64(0));
    EXPECT_TRUE(node.get<bool>("yes") && node.get<bool>("plus"));
    EXPECT_FALSE(node.get<bool>("no") || node.get<bool>("absent"));
    EXPECT_EQ(node.get<std::string>("absent"), "");
}

TEST_F(XmlFile, KeepsOnlyTheRowsThatAcceptTheirNode)
{
    storeTable("rows.xml", R"(<rows><row id="4"/><row/><row id="2"/></rows>)");
    const RefList<Row> rows = readRows<Row>("rows.xml", "rows|row");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->id, 2);
}

} // namespace

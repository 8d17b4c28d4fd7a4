// Whatever a row of the sample world names must exist.

#include "Game/core/helper/Sprites.h"
#include "Game/core/helper/Strings.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/items/data/QOR_SuitEquipmentData.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using sandbox::Row;

// Names one attribute of the elements at one place in a table file; bars separate the steps of the
// path. It keeps bare pointers, so it is built from string literals.
struct Column {
    const char* file;
    const char* path;
    const char* attribute;

    std::vector<Row> rows() const { return sandbox::tables().rows(file, path); }
    // Keeps the file and path and swaps the attribute, so kItems["Icon"] reads the same rows as
    // kItems.
    Column operator[](const char* other) const { return {file, path, other}; }
};

constexpr Column kItems{"item.xml", "Items|Item", "Id"};
constexpr Column kSuits{"suit.xml", "suits|set", "id"};
constexpr Column kPartners{"card.xml", "generals|general", "pettypeid"};
constexpr Column kSkills{"skill.xml", "skills|skill", "skillID"};
constexpr Column kBonds{"Bond.xml", "destinys|destiny", "destinyID"};
constexpr Column kAwakenings{"card_rank.xml", "data|god|pet", "id"};
constexpr Column kUpgrades{"data_ger_up_star.xml", "up_stars|up_star", "stepIcon"};
constexpr Column kTitles{"arena_level.xml", "titles|title", "titleId"};

// Collects a table's ids. The insertion happens inside the check itself, so that expression has to
// stay for the set to fill. A repeated id fails the test, but the set is still returned.
std::set<int> idsOf(const Column& key)
{
    std::set<int> ids;
    for (const Row& row : key.rows())
        EXPECT_TRUE(ids.insert(row.get<int>(key.attribute)).second) << key.file << " repeats an id";
    return ids;
}

TEST(SampleTables, EveryIdThatARowNamesExists)
{
    // The numbers in the first column of a pair must occur as ids in the second. kUpgrades stands
    // here with its own attribute, because stepIcon has to name partners too.
    const std::pair<Column, Column> references[] = {
        {kItems["ComposeItemID"], kItems},
        {{"item.xml", "Items|Item|Suit", "id"}, kSuits},
        {kSuits["group"], kItems},
        {{"item_point.xml", "data|exps|exp", "id"}, kItems},
        {{"item_point.xml", "data|time|times", "id"}, kItems},
        {{"arena_level_reward.xml", "titles|reward", "Id"}, kTitles},
        {{"arena_level_reward.xml", "titles|reward|values", "value"}, kItems},
        {kPartners["upstarpetid"], kPartners},
        {kPartners["rankgod"], kAwakenings},
        {kPartners["ranksaint"], kAwakenings},
        {kPartners["rank3"], kAwakenings},
        {kPartners["rank4"], kAwakenings},
        {{"card.xml", "generals|general|skills|skill", "skillID"}, kSkills},
        {{"card.xml", "generals|general|destinys|destiny", "destinyID"}, kBonds},
        {{"card_rank.xml", "data|god|pet|item", "typeid"}, kItems},
        {{"firstcard.xml", "petlist|pet", "typeid"}, kPartners},
        {{"data_ger_up_star.xml", "step_stone", "id"}, kItems},
        {kUpgrades, kPartners},
        {kUpgrades["gerCostId"], kPartners},
    };
    for (const auto& [from, to] : references) {
        const std::set<int> ids = idsOf(to);
        // A wrong file or path would give no rows and let the loop below pass without checking
        // anything.
        EXPECT_FALSE(from.rows().empty()) << from.file << " has no " << from.path;
        for (const Row& row : from.rows()) {
            // One attribute may list several ids. An absent attribute is read as "0", and 0 counts
            // as naming nothing.
            for (const int id : NSGameHelper::resolvIntValueFromString(row.get<std::string>(from.attribute, "0")))
                EXPECT_TRUE(id == 0 || ids.contains(id)) << from.file << ": " << from.attribute << " names " << id;
        }
    }

    const std::set<int> partners = idsOf(kPartners);
    const std::set<int> items = idsOf(kItems);
    for (const Row& bond : kBonds.rows()) {
        // The row's type decides which table the id belongs to, partners for 1 and items
        // otherwise, so bonds do not fit the pairs above. Here 0 gets no exemption.
        const int needed = bond.get<int>("destinyNeed1");
        EXPECT_TRUE((bond.get<int>("destinyType") == 1 ? partners : items).contains(needed)) << needed;
    }
}

TEST(SampleTables, EveryPictureLoadsAndSuitsAndTheirPiecesAgree)
{
    // Not named again, but alive while the sprites load and the templates are looked up.
    Pilot player(Start::Veteran);
    const Column pictures[] = {
        kItems["Icon"],        kItems["Card"],        kSkills["skillIcon"],  kTitles["mface"],
        kTitles["fface"],      kTitles["mcard"],      kTitles["fcard"],      kPartners["petface"],
        kPartners["petface2"], kPartners["petface3"], kPartners["petface4"], kPartners["petface5"],
        kPartners["petcard"],  kPartners["petcard2"], kPartners["petcard3"], kPartners["petcard4"],
        kPartners["petcard5"],
    };
    for (const Column& column : pictures) {
        for (const Row& row : column.rows())
            EXPECT_TRUE(NSGameHelper::createSpriteFrame(row.get<std::string>(column.attribute, "")))
                << column.file << ": " << column.attribute;
    }

    for (const int id : idsOf(kSuits)) {
        // A part listed by suit 3 must itself name suit 3. Both lookups are dereferenced directly,
        // so the suit and its parts need templates.
        for (const u16 part : instance<QOR_SuitEquipmentData>().getSuitTemplateBy(id)->getParts())
            EXPECT_EQ(findItemTemplate(part)->getSuitID(), id) << part;
    }
}

} // namespace

/*
 * Loads small item, message, cost and suit tables and checks the names, numbers and texts that
 * items derive from them. The fixture stores and loads the message and item tables for every test
 * built on it; cost and suit tables are stored only by the tests that read them. Owned items and
 * views are filled from byte buffers and look up their template by id, so most expectations
 * combine a record with a row of the item table. Rows that repeat an id or match no query are
 * there on purpose, to fix which one wins and what comes back when none does.
 */
#include "Game/core/text/QOR_MessageTemplateData.h"
#include "Game/items/data/QOR_ItemData.h"
#include "Game/items/data/QOR_ItemLevelUpCostData.h"
#include "Game/items/data/QOR_ItemRankCostCoin.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/items/data/QOR_ItemView.h"
#include "Game/items/data/QOR_SuitEquipmentData.h"
#include "Tests/Support/TableTest.h"

namespace {

using testing::ElementsAre;

class ItemTables : public TableTest {
protected:
    ItemTables()
    {
        storeTable("config/localization.xml", R"(<messages>
            <message messageid="10213" messageContent="##0 [best]" paramsnum="1"/>
            <message messageid="10311" messageContent="Best "/>
            <message messageid="10558" messageContent="%s%n ##0" paramsnum="1"/>
            <message messageid="10564" messageContent="Rage ##0" paramsnum="1"/>
            <message messageid="10566" messageContent="Might ##0%%" paramsnum="1"/></messages>)");
        // The rows cover three cases: one in front of the first Item, a repeated id, and a row
        // with another tag name after the first Item, which is still read.
        storeTable("config/item.xml", R"(<Items>
            <Note Id="9"/>
            <Item Id="1" Type="1" Star="3" Name="Club" Cost="10"><Suit id="4"/><Attribute Type="2" Value="100"/></Item>
            <Item Id="1" Name="Second"/>
            <Other Id="2" Type="11" Name="Shard" ComposeNeedNum="10"/></Items>)");
        storeTable("config/item_point.xml", R"(<data><exps><exp id="2" exp_add="70000"/></exps></data>)");
        instance<QOR_MessageTemplateData>().load();
        EXPECT_TRUE(instance<QOR_ItemTemplateData>().load());
    }
};

TEST(ItemStats, GrowAndAreWrittenByType)
{
    // Types 1 and 2 grow by a tenth of the base per level above 1 and by half of it per rank: 100
    // at level 5, rank 2 gives 100 * (1 + 0.4 + 1.0) = 240, and level 0 takes a tenth off. The
    // other types listed ignore level and rank. The text drops fractions, so 7.7 is written as 7.
    const struct {
        u8 type, level, rank;
        float base;
        const char* line;
    } cases[] = {
        {1, 1, 0, 100, "A +100"},
        {1, 5, 2, 100, "A +240"},
        {1, 0, 0, 100, "A +90"},
        {2, 2, 0, 7, "A +7"},
        // 45 x 1.4 lies a hair below 63 until it is narrowed to a float.
        {2, 5, 0, 45, "A +63"},
        {13, 9, 9, 1500, "A +15%"},
        {11, 9, 9, 50, "A +2"},
        {5, 9, 9, 7.9f, "A +7%"},
    };
    for (const auto& [type, level, rank, base, line] : cases) {
        const float value = QOR_ItemTemplate::calcAttribute(type, level, rank, base);
        EXPECT_EQ(QOR_ItemTemplate::formatAttribure("A", value, type), line);
    }
}

TEST_F(ItemTables, RowsBeginAtTheFirstItemAndTheFirstOfAnIdStays)
{
    EXPECT_EQ(findItemTemplate(9), nullptr);
    EXPECT_EQ(findItemTemplate(1)->getName(), "Club");
    EXPECT_EQ(findItemTemplate(1)->calcAttribute(2, 11, 1), 250);
    EXPECT_EQ(findItemTemplate(2)->getName(), "Shard");
    // 70000 does not fit into 16 bits, so the experience must be kept in a wider type all the way.
    EXPECT_EQ(instance<QOR_ItemTemplateData>().getExpByTid(2), 70000u);
    EXPECT_EQ(instance<QOR_ItemTemplateData>().getExpByTid(1), 0u);
}

TEST_F(ItemTables, OwnedItemsAndTemplatesNameTheirRanksDifferently)
{
    // At rank 10 an owned item puts the word in front of the name, while the template's own text
    // puts it behind. Above 10 the template returns an empty name, whereas the owned item still
    // has one.
    const struct {
        u8 rank;
        const char* owned;
        const char* plain;
    } cases[] = {{0, "Club", "Club"},
                 {9, "Club+9", "Club+9"},
                 {10, "Best Club", "Club [best]"},
                 {11, "Club+11", ""},
                 {20, "Club", ""}};
    for (const auto& [rank, owned, plain] : cases) {
        EXPECT_EQ(QOR_ItemData::create(1, 1, rank)->getName(), owned);
        EXPECT_EQ(findItemTemplate(1)->getNameByRank(rank), plain);
    }
}

TEST_F(ItemTables, RecordsAreReadInWireOrder)
{
    // Numbers are big-endian. A bag record is uid, template, level, rank and count, then four
    // bytes that none of the checked fields show, then experience: 1, 0 reads as 256. The 9s make
    // a shifted read visible.
    QOR_MsgBuffer buffer({0, 0, 0, 1, 0, 0, 0, 2, 0, 2, 3, 4, 0, 10, 9, 9, 9, 9, 1, 0, // in the bag
                          0, 0, 0, 0, 0, 0, 0, 5, 0, 1, 6, 7, 0, 0,  0, 0, 0, 0, 0, 8, 4, 9, 9, 9, 9, 0, 3, // worn
                          0, 1, 1, 2, 1, 44});                                                              // a view
    const auto fields = [](const QOR_ItemData& i) {
        return std::vector<u64>{i.getUid(),   i.getTypeID(),          i.getLevel(),    i.getRank(),
                                i.getCount(), i.getTargetPartnerID(), i.getEquipPos(), i.getExp()};
    };
    const auto shards = make<QOR_ItemData>();
    shards->readMsgBuffer(buffer);
    EXPECT_THAT(fields(*shards), ElementsAre(0x100000002, 2, 3, 4, 10, 0, 0, 256));
    // Combining needs the 10 pieces given by ComposeNeedNum, so 10 is enough and 9 is not.
    EXPECT_TRUE(shards->getCanCombine());
    shards->setCount(9);
    EXPECT_FALSE(shards->getCanCombine());

    const auto club = make<QOR_ItemData>();
    club->readEquipMsg(buffer);
    // The worn record has no count, which therefore stays 0; in its place come eight bytes for the
    // partner and one for the position.
    EXPECT_THAT(fields(*club), ElementsAre(5, 1, 6, 7, 0, 8, 4, 3));
    EXPECT_TRUE(club->getIsSuitPart(4));
    EXPECT_FALSE(club->getCanCombine());

    std::string name;
    // The returned number is the Star of the item's template; the count 1, 44 reads as 256 + 44 =
    // 300.
    EXPECT_EQ(buffer.next<RefPtr<QOR_ItemView>>()->getNameString(name), 3);
    EXPECT_EQ(name, "Club+2 x300");
}

TEST_F(ItemTables, AnUnknownTemplateIsHarmless)
{
    EXPECT_FALSE(QOR_ItemData::create(77, 1, 0));
    // An item made without a record has a template id that no row answers, so each query has to
    // cope with finding no template.
    const auto item = make<QOR_ItemData>();
    EXPECT_FALSE(item->getCanCombine() || item->getIsSuitPart(0));
    EXPECT_TRUE(item->getName().empty() && item->getAttributeString().empty());

    // The text is left untouched when there is no template, and 0 is returned instead of a star.
    std::string name = "kept";
    EXPECT_EQ(make<QOR_ItemView>()->getNameRichString(name), 0);
    EXPECT_EQ(name, "kept");
}

TEST_F(ItemTables, CostsComeFromTheFirstMatchingRow)
{
    // Star comes first in the query and quality second: (1, 2) finds nothing, although a row with
    // star 2 and quality 1 exists.
    storeTable("config/item_rank.xml", R"(<ranks><rank star="2" quality="1" coin="5"/>
        <rank star="1" quality="1" coin="-7"/><rank star="1" quality="1" coin="9"/></ranks>)");
    storeTable("config/strengthen_cost.xml", R"(<Levels><level value="1" exp="1000"/><level value="1" exp="5"/>
        <level value="2" exp="99"/></Levels>)");
    QOR_ItemRankCostCoin ranks;
    QOR_ItemLevelUpCostData levels;
    ASSERT_TRUE(ranks.load() && levels.load());

    EXPECT_EQ(ranks.getCostCoin(1, 1), -7);
    EXPECT_EQ(ranks.getCostCoin(1, 2), 0);
    // Both costs are 17 percent of the row's exp with the fraction dropped: 1000 gives 170, and 99
    // gives 16.83, hence 16.
    EXPECT_THAT((std::array{levels.getCostByLv(1), levels.getCostByLv(2), levels.getCostByLv(3)}),
                ElementsAre(170, 16, 0));
}

TEST_F(ItemTables, SuitsKeepSixPartsAndOnlyStepsWithBonusesWhoseTextsAreNeverAFormat)
{
    // The group names eight parts, of which six are kept, and the step for two pieces has no
    // bonus, so it disappears.
    storeTable("config/suit.xml", R"(<suits><set id="4" name="Kit" group="1,2,3,4,5,6,7,8">
        <activate needAmount="2"/>
        <activate needAmount="3"><attr type="13" value="1550"/><attr type="11" value="60"/>
          <attr type="17" value="1"/><attr type="4" value="8"/></activate></set></suits>)");
    QOR_SuitEquipmentData suits;
    ASSERT_TRUE(suits.load());
    EXPECT_EQ(suits.getSuitTemplateBy(5), nullptr);

    const QOR_SuitTemplate& kit = *suits.getSuitTemplateBy(4);
    EXPECT_THAT(kit.getParts(), ElementsAre(1, 2, 3, 4, 5, 6));
    ASSERT_EQ(kit.getSteps().size(), 1u);
    EXPECT_EQ(kit.getSteps()[0]->getNeedAmount(), 3);
    // The 1550 of type 13 is written as 15 percent, type 17 leaves no text, and the percent signs
    // inside type 4's message come out as ordinary characters.
    EXPECT_EQ(kit.getSteps()[0]->getAllSuitAttributeString(), "Might 15%    Rage 2        %s%n 8    ");
}

} // namespace

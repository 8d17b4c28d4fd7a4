/*
 * Checks partner stats, records, names and the tables behind them. The first tests call static
 * functions or fill a table object from inline XML, so they need no shared state. The fixture for
 * the later ones loads the shared attribute, message, skill, destiny and card tables, which names,
 * skills and destiny texts are then drawn from. The tables contain repeated, absent and
 * out-of-range rows, because much of what is fixed here is the answer given when no clean match
 * exists.
 */
#include "Game/core/tables/QOR_Attribute.h"
#include "Game/core/text/QOR_MessageTemplateData.h"
#include "Game/partners/data/QOR_DestinyData.h"
#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/data/QOR_PartnerSkillData.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/partners/data/QOR_PartnerView.h"
#include "Game/partners/data/QOR_RankCost.h"
#include "Game/partners/formation/QOR_FormationConfigure.h"
#include "Tests/Support/TableTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PartnerStats, GrowWithLevelAndRankAndAreRoundedAsFloats)
{
    // Attack is base * (1 + (level - 1) / 10 + rank / 2) with the fraction dropped: 45 at level 5
    // gives 63, and 7 at level 2 gives 7.7, hence 7. The last base is 2 to the 24th plus 1, which
    // a float cannot hold, so it comes back one lower.
    const struct {
        int base;
        u16 level;
        u16 rank;
        int expected;
    } cases[] = {{1000, 1, 0, 1000}, {1000, 2, 0, 1100}, {1000, 1, 1, 1500},        {1000, 0, 0, 900},
                 {45, 5, 0, 63},     {7, 2, 0, 7},       {16777217, 1, 0, 16777216}};
    for (const auto& [base, level, rank, expected] : cases)
        EXPECT_EQ(QOR_PartnerData::calPartnerAttack(base, level, rank), expected)
            << base << " " << level << " " << rank;
}

TEST(PartnerCardId, CarriesItsUpgradeStepInTheTenThousands)
{
    // 34040 splits into step 3 and card 4040, while ids up to 9999 have step 0 and are their own
    // base.
    const int cases[][3] = {{4040, 0, 4040}, {9999, 0, 9999}, {34040, 3, 4040}, {10000, 1, -90000}};
    for (const auto& [id, step, base] : cases) {
        EXPECT_EQ(QOR_PartnerData::getStepByCardId(id), step) << id;
        EXPECT_EQ(QOR_PartnerData::getBaseCardId(id), base) << id;
    }
}

TEST(PartnerRecord, IsReadInWireOrder)
{
    // Big-endian fields with a different value in each, so two swapped reads cannot cancel out:
    // 0x0f, 0xc8 is 15 * 256 + 200 = 4040. The star cost is signed, which makes the eight bytes
    // ending in 0xfe read as -2.
    QOR_MsgBuffer buffer({0,    0,    0,    1,    0,    0,    0,    2,    // uid
                          0,    0,    0x0f, 0xc8, 0,    13,   0,    24,   // template, rank, level
                          0,    0,    1,    0,    0,    0,    2,    0,    // attack, HP
                          0,    0,    0,    0,    0,    0,    3,    0,    // power
                          0,    0,    0,    0,    0,    0,    4,    0,    // experience
                          0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xfe, // starcost
                          5});
    QOR_PartnerData partner;
    partner.readMsgBuffer(buffer);

    // Nothing may be left over, since a record of the wrong length would shift whatever is read
    // after it.
    EXPECT_EQ(buffer.remaining(), 0u);
    EXPECT_EQ(std::tuple(partner.getUid(), partner.getTypeId(), partner.getRank(), partner.getLevel()),
              std::tuple(0x100000002u, 4040u, 13, 24));
    EXPECT_EQ(std::tuple(partner.getAttack(), partner.getMaxHp(), partner.getFightPower(), partner.getExp()),
              std::tuple(256u, 512u, 768u, 1024u));
    EXPECT_EQ(partner.getCurrentStarcost(), -2);
    EXPECT_EQ(partner.getEnhance(), 5);
    // No table knows the template.
    EXPECT_EQ(partner.getName() + partner.getCard() + partner.getIcon(), "");
}

TEST(PartnerExperience, TheLastRowOnlyCountsAsALevel)
{
    QOR_PartnerTemplateData table;
    // A table with no rows answers 0 to each of these queries, including the level.
    EXPECT_EQ(std::tuple(table.getExpByLevel(1), table.calLevelByExp(5), table.getMaxLevel()), std::tuple(0u, 0, 0));

    // Level 9 stands before level 4 to show that the highest value does not set the maximum, which
    // comes out as 4.
    table.loadExpData(QOR_XmlFile::parse(R"(<role><level value="1" exp="100"/><level value="3" exp="600"/>
        <level value="9" exp="1"/><level value="4" exp="1000"/></role>)"));
    // A document without rows is refused and leaves the rows loaded before it in place, which the
    // checks below rely on.
    EXPECT_FALSE(table.loadExpData(QOR_XmlFile::parse("<role/>")));

    EXPECT_EQ(table.getMaxLevel(), 4);
    // Level 4 answers with the 600 of level 3 and not with its own 1000, a level without a row
    // gives 0, and so do 0 and negative levels.
    for (const auto& [level, exp] : {std::pair{-1, 0u}, {0, 0}, {1, 100}, {2, 0}, {3, 600}, {4, 600}})
        EXPECT_EQ(table.getExpByLevel(level), exp) << level;
    // Reaching a level's experience moves on to the next one: 599 is still level 3 and 600 is
    // level 4.
    for (const auto& [exp, level] : {std::pair{0u, 1}, {99, 1}, {599, 3}, {600, 4}})
        EXPECT_EQ(table.calLevelByExp(exp), level) << exp;
}

TEST(RankCost, TheFirstRowAnswersAndMissingOnesAreNeutral)
{
    QOR_RankCost costs;
    costs.read(QOR_XmlFile::parse(R"(<data>
        <ranks><rank star="1" quality="2" coin="-5" starcost="30" ger_starsum="50"/>
               <rank star="1" quality="2" coin="9" starcost="60"/><rank star="2" quality="1" starcost="20"/></ranks>
        <cardstars><cardstar gestar="3" starcost="40"/></cardstars>
        <god><pet id="7" level="20"><item typeid="11" num="4"/></pet></god></data>)"));

    // The argument order differs: getRankCoin takes star and then quality, the other two take
    // quality and then star. With the two swapped, the star cost would be the 20 of the third row
    // instead of 30.
    EXPECT_EQ(std::tuple(costs.getRankCoin(1, 2), costs.getRankStarcost(2, 1), costs.getRankGerStarSum(2, 1)),
              std::tuple(-5, 30u, 50u));
    EXPECT_EQ(costs.getRankGerStarSum(2, 2), 0u);
    EXPECT_EQ(std::pair(costs.getBasisStarSum(3), costs.getBasisStarSum(4)), std::pair(40u, 0u));
    EXPECT_EQ(costs.getRankCoinCostA() + costs.getRankCoinCostB(), 0);
    // A pet without an entry has the limit 1, where absent coins and star sums give 0.
    EXPECT_EQ(std::tuple(costs.getAwakenLevelLimit(7), costs.getAwakenLevelLimit(8)), std::tuple(20, 1));
    EXPECT_EQ(costs.getRankCostMeterial(7)->getItems().at(0)->getNum(), 4u);
    // 59 falls just short of the row at 60 and gets the one at 30, although 20 would fit as well.
    // 19 is below every row, so an empty one with star 0 comes back.
    EXPECT_EQ(costs.getRankCoinDataByStarcost(59).getStarcost(), 30u);
    EXPECT_EQ(costs.getRankCoinDataByStarcost(19).getStar(), 0);
}

TEST(FormationLimits, APositionWithoutARowIsOpen)
{
    QOR_FormationConfigure table;
    // Only positions 1 to 6 count, so the rows for 0 and 7 have no effect. At level 1 the open
    // ones are 1 and 6, which have no row, and 2, which makes 3; the next opens at level 10. A
    // next level of 0 means that nothing is left to unlock.
    table.readPositionLimits(QOR_XmlFile::parse(R"(<formation>
        <formation pos="0" levellimit="99"/><formation pos="2" levellimit="1"/><formation pos="3" levellimit="10"/>
        <formation pos="4" levellimit="20"/><formation pos="5" levellimit="30"/><formation pos="7" levellimit="99"/>
        </formation>)"));

    const int cases[][3] = {{1, 3, 10}, {20, 5, 30}, {30, 6, 0}};
    for (const auto& [level, open, next] : cases)
        EXPECT_EQ(std::pair(table.getLimitPartnerByLevel(level), table.getNextUnlockLevel(level)),
                  std::pair(open, next));
}

class PartnerTemplates : public TableTest {
protected:
    PartnerTemplates()
    {
        storeTable("config/card_property.xml", R"(<Atrributes><Attribute Type="1" Name="Attack"/>
            <Attribute Type="3" Name="Damage"/><Attribute Type="13" Name="Might"/>
            <Attribute Type="4" Name="%s%n and a name that runs on and on"/></Atrributes>)");
        storeTable("config/localization.xml", R"(<messages>
            <message messageid="10051" messageContent="##0+##1%%" paramsnum="2"/>
            <message messageid="10633" messageContent="A"/><message messageid="10631" messageContent="B"/>
            <message messageid="10632" messageContent="C"/></messages>)");
        storeTable(
            "config/skill.xml",
            R"(<skills><skill skillID="2" skillName="Foxfire"/><skill skillID="2" skillName="Later"/></skills>)");
        storeTable("config/Bond.xml", R"(<destinys>
            <destiny destinyID="1"><Attribute Type="1" Value="1599"/><Attribute Type="3" Value="0"/>
                <Attribute Type="13" Value="50"/></destiny>
            <destiny destinyID="2"><Attribute Type="4" Value="100"/></destiny></destinys>)");
        QOR_Attribute::load();
        instance<QOR_MessageTemplateData>().load();
        instance<QOR_PartnerSkillData>().load();
        instance<QOR_DestinyData>().load();

        // Thirteen skills are more than a card has slots for, so the reading has to stop at its
        // bound.
        std::string skills;
        for (int id = 1; id <= 13; ++id)
            skills += "<skill skillID='" + std::to_string(id) + "'/>";
        instance<QOR_PartnerTemplateData>().loadCardData(QOR_XmlFile::parse(R"(<cards>
            <general pettypeid="1" gestar="4" petname="Kit" petname2="Fox" petname5="Queen">
                <Atrributes><Attribute Type="1" Value="9"/><Attribute Type="13" Value="1500"/>
                    <Attribute Type="3" Value="15"/></Atrributes>
                <skills>)" + skills + R"(</skills>
                <destinys><destiny destinyID="1"/><destiny destinyID="9"/><destiny destinyID="2"/></destinys>
            </general>
            <general pettypeid="1" petname="Later"/>
            <general pettypeid="2"><destinys><destiny destinyID="0"/><destiny destinyID="1"/></destinys></general>
            </cards>)"));
    }
};

TEST_F(PartnerTemplates, NameAndTitleFollowTheRank)
{
    // Every ten ranks select the next name and the remainder is the number behind the plus: 13 is
    // the second name with +3, and 40 is the fifth name without a number. Rank 50 has no name of
    // its own and falls back to the first, with an empty title.
    const std::tuple<u16, const char*, const char*> cases[] = {{0, "Kit", "A"},    {9, "Kit+9", "A"},  {10, "Fox", "B"},
                                                               {13, "Fox+3", "B"}, {40, "Queen", "C"}, {50, "Kit", ""}};
    for (const auto& [rank, name, title] : cases) {
        const auto partner = QOR_PartnerData::create(1, 1, rank);
        EXPECT_EQ(partner->getName(), name);
        EXPECT_EQ(partner->getShapeString(), title);
    }
    EXPECT_EQ(QOR_PartnerData::create(3, 1, 0), nullptr);

    // Two views of eight bytes each, rank first and template last. The second names template 3,
    // which has no card, so it returns 0 and leaves the name from the first in place.
    QOR_MsgBuffer buffer({0, 13, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 3});
    std::string name;
    EXPECT_EQ(buffer.next<QOR_PartnerView>().getNameString(name), 4);
    EXPECT_EQ(buffer.next<QOR_PartnerView>().getNameRichString(name), 0);
    EXPECT_EQ(name, "Fox+3");
}

TEST_F(PartnerTemplates, SlotsAreBoundedAndDestiniesEndAtTheFirstGap)
{
    const QOR_PartnerTemplate& fox = *findPartnerTemplate(1);
    // Slots count from 0, so index 10 holds skill 11 and is the last one; index 11 gives 0
    // although the card lists more skills.
    EXPECT_EQ(std::tuple(fox.getSkillIDByIndex(10), fox.getSkillIDByIndex(11)), std::tuple(11, 0));
    EXPECT_EQ(fox.getMustKillName(), "Foxfire");
    // The card lists destinies 1, 9 and 2. No row exists for 9, so the list ends there and 2 is
    // not reached; the second card starts with 0 and ends up with none.
    EXPECT_EQ(fox.getDestinys().size(), 1u);
    EXPECT_THAT(findPartnerTemplate(2)->getDestinys(), IsEmpty());
    // Type 13 is stored in hundredths of a percent and type 3 in whole percents, so 1500 and 15
    // both read as 15. Type 1 is on the card but not in this list.
    EXPECT_THAT(fox.getTenlentString(), ElementsAre("Might  +15% ", "Damage  +15% "));
}

TEST_F(PartnerTemplates, DestinyEffectsAreWholePercentsAndNeverAFormat)
{
    const QOR_DestinyData& destinies = instance<QOR_DestinyData>();
    // Values are hundredths of a percent with the fraction dropped: 1599 becomes 15 and 50 becomes
    // 0. A value that is itself 0 is left out, which is why Damage does not appear.
    EXPECT_EQ(destinies.getPartnerDestiny(1)->getDestinyEffectString(), "Attack+15%Might+0%");
    // The long name is cut off before its percentage, and the %n in it stays plain text.
    EXPECT_EQ(destinies.getPartnerDestiny(2)->getDestinyEffectString(), "%n and a name that runs on and ");
}

} // namespace

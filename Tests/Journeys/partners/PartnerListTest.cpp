/*
 * Opens the partner list as a player would and checks its rows, their order, when it refreshes and
 * what its buttons answer. Most tests read the list through the texts on screen, so they depend on
 * which rows are in view. The last test needs no list: it puts single rows into the scene and
 * records their callbacks.
 */
#include "Game/partners/list/PartnerListIds.h"
#include "Game/partners/list/QOR_PartnerLayerStore.h"
#include "Tests/Journeys/partners/PartnerChecks.h"

namespace {

using testing::ElementsAre;

/// The name lines of the rows that are in view, from the top.
std::vector<std::string> rows(Pilot& player)
{
    // A name line has a space after the level, as in "Lv.9 Skyrend", so a bare "Lv.9" elsewhere on
    // screen is dropped.
    std::vector<std::string> names = player.texts();
    std::erase_if(names,
                  [](const std::string& text) { return !text.starts_with("Lv.") || text.find(' ') == text.npos; });
    return names;
}

TEST(PartnerList, OpensFromHomeScrollsToTheWeakestAndCloses)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Partner);
    player.expectText("Total 34");
    player.expectText("Lv.56 Emberwyrm+3");
    player.shot("list");

    player.scrollTo("Lv.1 Crumb");
    EXPECT_EQ(rows(player).back(), "Lv.1 Crumb");
    // Team rows stand at the top, so at the bottom of the list none may be in view.
    player.expectNoText("In team");

    player.tap("onCloseClicked");
    EXPECT_FALSE(player.find<QOR_PartnerLayerStore>());
}

TEST(PartnerList, PutsTheTeamOnTopThenOrdersByStarRankLevelAndTemplate)
{
    const auto ownThese = [](sandbox::Player& p) {
        auto& partners = p.state<sandbox::Partners>();
        // Clears the team along with the cards, so nothing of the new player's own start gets into
        // the order.
        partners = {};
        sandbox::addPartner(p, 2020, 5, 0);
        sandbox::addPartner(p, 3010, 1, 0);
        partners.team[0] = sandbox::addPartner(p, 1010, 1, 0).uid;
        sandbox::addPartner(p, 2010, 1, 2);
        sandbox::addPartner(p, 2010, 9, 0);
        sandbox::addPartner(p, 2030, 5, 0);
    };
    Pilot player(Start::NewPlayer, {.screen = {640, 1136}, .adjust = ownThese});
    player.open(FunctionType::Partner);
    // Crumb leads as the team member despite its low star. Sunpride follows by star, then Skyrend
    // at level 1 beats the one at level 9 because rank 2 counts before level.
    EXPECT_THAT(rows(player), ElementsAre("Lv.1 Crumb", "Lv.1 Sunpride", "Lv.1 Skyrend+2", "Lv.9 Skyrend",
                                          "Lv.5 Sandsting", "Lv.5 Webwick"));
    player.shot("list_tall");
}

TEST(PartnerList, KeepsItsRowsUntilAReplyOrAStarUpgradeRefreshesIt)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Partner);
    player.adjust(
        [](sandbox::Player& p) { sandbox::removePartners(p, {p.state<sandbox::Partners>().owned.rbegin()->first}); });
    // The partner is gone from the server, but the open list still scrolls as before; the reply
    // below brings the total from 34 to 33.
    player.scrollTo("Lv.1 Tusker");

    player.push(partner::msg::LevelUpReply, u8{1});
    player.expectText("Total 33");

    player.adjust([](sandbox::Player& p) { sandbox::addPartner(p, 1010); });
    // Adding a partner does not refresh the list by itself, so the event is sent by hand.
    engine::events::dispatch(partnerlist::event::StarUpgraded);
    player.expectText("Total 34");
}

TEST(PartnerList, SaysWhenEvolvingAndStarUpgradesOpen)
{
    Pilot player(Start::NewPlayer);
    player.open(FunctionType::Partner);
    player.tap("onEnhanceClicked");
    player.expectText("Partners can evolve from level 3.");
    player.tap("oUpgradeClicked");
    player.expectText("Star upgrades open at level 10.");
}

TEST(PartnerList, ARowReportsASelectionAndEachChangeOfItsTick)
{
    Pilot player(Start::Veteran);
    std::vector<std::string> reports;
    const auto addRow = [&](std::size_t partner, int usage, float y) -> QOR_PartnerNodeMain& {
        auto& row = *player.scene().emplaceChild<QOR_PartnerNodeMain>();
        row.setZ(50);
        row.setPosition({320, y});
        row.setData(instance<QOR_PartnerDataCenter>().getPartnerArray().at(partner));
        row.setUsage(usage);
        return row;
    };
    // A null cell means that the tick was taken away, which is recorded as a minus.
    const auto record = [&](Node* cell, QOR_PartnerData& partner) {
        reports.push_back((cell ? "+" : "-") + partner.getName());
    };
    // The usage decides which button a row offers, so each row gets the callback that belongs to
    // its own.
    addRow(8, QOR_PartnerNodeMain::kSelect, 600).setSelectCallBack(record);
    addRow(10, QOR_PartnerNodeMain::kChoose, 436).setSelectChooseBack(record);

    player.tap("onSelectClicked");
    player.tap("onSelectChooseClicked");
    player.shot("list_rows");
    player.tap("onSelectChooseClicked");
    EXPECT_THAT(reports, ElementsAre("+Keenfang", "+Iridia", "-Iridia"));
    EXPECT_FALSE(player.canTap("onUpdateLvClicked"));
}

} // namespace

/*
 * Plays the summon window: free draws, ten at once, too little gold and a draw without prizes. A
 * tap sends a draw request, an effect plays, and a window for one or for ten shows the result, so
 * the tests wait by the effect's length or skip it. Where the usual reply would not show the case,
 * a scripted one is staged before the tap.
 */
#include "Game/commerce/summon/QOR_FunctionToy.h"
#include "Game/commerce/summon/QOR_ToyLayerMain.h"
#include "Game/commerce/summon/QOR_ToyRewardLayerOne.h"
#include "Game/commerce/summon/QOR_ToyRewardLayerTen.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/text/Texts.h"
#include "Tests/Support/pilot/Pilot.h"
#include "Tests/Support/stage/Screen.h"

#include <gmock/gmock.h>

namespace {

using sandbox::Bytes;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Summon, FreeDrawsThenKeysThenTenWithTheirReveals)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Toy);
    player.expectText("5/5");
    player.shot("summon");

    // The free item draw, its effect and its one reward.
    player.tap("onItemCallClicked");
    player.wait(1);
    player.shotNow("summon_effect");
    player.window<QOR_ToyRewardLayerOne>();
    player.shot("summon_one");
    player.tap("onCallMoreClicked");
    player.window<QOR_ToyRewardLayerOne>();
    player.tap("onSureClicked");
    // Two draws were made, yet the free count fell by one: the second came while the countdown to
    // the next free draw was running. The time is cut before its last digit because it keeps
    // changing.
    player.expectText("4/5");
    player.expectText("00:09:5");
    player.shot("summon_countdown");

    // Ten at once: the reveal, then a skip through the rest.
    player.tap("onCallTenClicked");
    player.wait(QOR_ToyLayerMain::kEffectSeconds + 1.5f);
    player.shotNow("summon_ten_revealing");
    player.tap("onBtnSkipClicked");
    player.expectText("Again");
    player.shot("summon_ten");
    player.tap("onSureClicked");

    // The first four bytes are the number 24001, high byte first. The last is 0 for a single draw,
    // also when drawn again from the result window, and 2 for ten.
    EXPECT_THAT(player.sandbox().requests(summon::msg::Draw),
                ElementsAre(Bytes{0, 0, 0x5d, 0xc1, 0}, Bytes{0, 0, 0x5d, 0xc1, 0}, Bytes{0, 0, 0x5d, 0xc1, 2}));
}

TEST(Summon, TheLongestNamesOfTenKeepToTheirCells)
{
    // The sample's longest item names, side by side in both rows.
    using Prize = std::tuple<u8, u16, u16>;
    const std::vector<Prize> prizes = {{6, 21604, 1}, {6, 21404, 2}, {6, 30001, 1}, {6, 21502, 1}, {6, 21504, 1},
                                       {6, 20603, 1}, {6, 21403, 3}, {6, 21604, 1}, {6, 21404, 1}, {6, 30001, 2}};
    Pilot player(Start::Veteran);
    player.open(FunctionType::Toy);
    player.sandbox().replaceNext(summon::msg::DrawReply, u8{1}, prizes);
    player.tap("onCallTenClicked");
    player.wait(QOR_ToyLayerMain::kEffectSeconds + 1.5f);
    // Brings out all ten cells, so that the overlap check covers both rows.
    player.tap("onBtnSkipClicked");
    player.expectText("Starfall Wand");
    player.shot("summon_ten_long_names");
    EXPECT_THAT(screen::overlappingTexts(player.window<QOR_ToyRewardLayerTen>()), IsEmpty());
}

TEST(Summon, TooPoorForTenAndASkippedEffect)
{
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) {
                     p.role.gold = 0;
                     // The bonus purse keeps 100, still too little for ten.
                     p.role.goldBonus = 100;
                 }});
    player.open(FunctionType::Toy);
    player.tap("onCallTenClicked");
    player.expectText(getMsg(summon::text::TooPoor));

    // The free gold draw; a tap on its effect shows the result at once.
    player.tap("onCallOneClicked");
    player.tap("onSkipClicked");
    player.window<QOR_ToyRewardLayerOne>();
    player.tap("onCloseClick");
    player.expectText("24:00:00");

    // A draw that brings nothing opens nothing, and the next one may start.
    player.sandbox().replyNext(summon::msg::Draw, summon::msg::DrawReply, u8{1}, u16{0});
    player.tap("onItemCallClicked");
    player.wait(3);
    EXPECT_FALSE(player.find<QOR_ToyRewardLayerOne>());
    // The same button must work again; a draw still held as pending after the empty reply would
    // open nothing here.
    player.tap("onItemCallClicked");
    player.window<QOR_ToyRewardLayerOne>();
}

} // namespace

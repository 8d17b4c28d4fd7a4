/*
 * Plays the composing of five pieces into one, from filling the slots through the confirmation to
 * the rewards and the cool down. Most tests tap through the window, with the sandbox answering;
 * others push results or deliver a message straight to the controller to reach cases that taps do
 * not easily produce. Slots keep their pieces while the sandbox's items change, so the tests also
 * check what happens when coins or pieces no longer suffice.
 */
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/Requests.h"
#include "Game/core/reward/QOR_LayerReturnBack.h"
#include "Game/items/compose/QOR_ComposeLayerConfirm.h"
#include "Game/items/compose/QOR_FunctionCompose.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/partners/card/QOR_NodePartnerCardUnit.h"
#include "Sandbox/world/Items.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

namespace msg = compose::msg;
using sandbox::Items;

constexpr u16 kCap = 20101;
constexpr u16 kTrident = 20404;

// Needs the slots to be filled, since the confirm button is there to tap once the first tap has
// opened the confirmation.
void composeAndConfirm(Pilot& player)
{
    player.tap("onComposeClicked");
    player.tap("onConfirmClicked");
}

TEST(Compose, FivePiecesChosenByHandBecomeOneAndStartTheCoolDown)
{
    // The added piece has level 20 and rank 7, and its "+7" makes its row easy to find among the
    // other tridents.
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) { p.state<Items>().add(kTrident, 1, 20, 7); }});
    const std::size_t pieces = instance<QOR_ItemDataCenter>().getEquips().size();
    player.open(FunctionType::Compose);
    player.expectText("Lucky hours");
    player.shot("compose_empty");

    player.tap("onSourceClicked", {.tag = 3});
    // Worn pieces are not offered as material.
    player.expectNoText("Worn by");
    player.scrollTo("Tide Trident+7");
    player.tap("onChooseClicked", {.row = "Tide Trident+7"});
    player.tap("onComposeClicked");
    // One piece out of five is refused before any confirmation.
    player.expectText("not enough material");
    player.wait(3);

    // The first choice has fixed the star, and a piece in a slot is not offered twice.
    player.tap("onSourceClicked", {.tag = 3});
    player.expectText("数量:5");
    player.shot("compose_list");
    player.tap("onCloseClicked");
    // Slot 3 was filled first, so these four complete the five.
    for (const int slot : {1, 2, 4, 5}) {
        player.tap("onSourceClicked", {.tag = slot});
        player.tap("onChooseClicked");
    }
    player.expectText("A random 5-star piece, Lv.20, rank 1");
    player.shot("compose_filled");

    player.tap("onComposeClicked");
    player.expectText("These five pieces are rare");
    player.shot("compose_confirm");
    player.tap("onConfirmClicked");
    // Stops partway through the animation, so that the picture is taken before the rewards appear.
    player.wait(0.4f);
    player.shotNow("compose_animation");
    player.waitForText("Rewards");
    player.shot("compose_result");
    player.tap("onCommitClicked");
    EXPECT_TRUE(player.window<QOR_LayerReturnBack>().isShown());
    player.shot("compose_returned");
    player.tap("onCommitClicked");
    // Five pieces go and one comes, so the total drops by four. The first count was taken after
    // the login and includes the added trident.
    EXPECT_EQ(instance<QOR_ItemDataCenter>().getEquips().size(), pieces - 4);

    player.expectText("ready in 59m");
    // The slots are empty again, so the window no longer foretells a result.
    player.expectNoText("A random");
    player.tap("onComposeClicked");
    player.expectText("still cooling down");
    player.shot("compose_cooling");
}

TEST(Compose, AutoPickGoesRoundTheStarsThatHaveFiveSparePieces)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}, .adjust = [](sandbox::Player& p) {
                                      // One cap with level 9 and rank 2, and below it three plain
                                      // ones. The expected "Lv.1," shows that the first cap was
                                      // not picked; the comma keeps "Lv.10" from matching.
                                      p.state<Items>().add(kCap, 1, 9, 2);
                                      p.state<Items>().add(kCap, 3);
                                  }});
    player.open(FunctionType::Compose);
    // The one valuable cap is left out.
    for (const char* target : {"2-star piece, Lv.1,", "4-star piece", "2-star piece"}) {
        // Successive taps move to the next star that has five spare pieces. The third tap lands on
        // the first target again, which shows that the choice wraps round.
        player.tap("onEquipAutopickClicked");
        player.expectText(target);
    }
    player.shot("compose_tall");
    player.tap("onRuleClicked");
    player.shot("compose_rule");
}

TEST(Compose, EachRefusalSaysWhy)
{
    // One coin short of the 12000 that composing three-star pieces costs.
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) { p.role.coin = 11999; }});
    player.open(FunctionType::Compose);
    player.tap("onEquipAutopickClicked");
    composeAndConfirm(player);
    player.expectText("not have enough coins");
    player.shot("compose_too_poor");
    // The client refuses by itself, without sending a request.
    EXPECT_TRUE(player.sandbox().requests(msg::Compose).empty());
    player.tap("onCancelClicked");

    // The coins arrive, but a piece in a slot goes.
    player.adjust([](sandbox::Player& p) {
        // Brings the coins to exactly 12000, so the next refusal can only be about the missing
        // piece.
        p.gain(sandbox::Currency::Coin, 1);
        p.state<Items>().remove(p.state<Items>().findSpare(20301)->uid);
    });
    composeAndConfirm(player);
    player.expectText("cannot be composed");
    EXPECT_FALSE(player.find<QOR_ComposeLayerConfirm>());

    // With that piece gone, no star has five spare pieces left, and the failed pick also clears
    // the slots' forecast.
    player.tap("onEquipAutopickClicked");
    player.expectText("You need five spare pieces");
    player.expectNoText("A random");
}

TEST(Compose, ResultsSkipWhatCannotBeShown)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Compose);
    // The integer types set the width of the fields in the pushed message. The third value is the
    // level, seen below as "Lv.3".
    const auto piece = [](u16 id) { return std::tuple{id, u16{1}, u8{3}, u8{0}}; };
    const u8 viewOfNothing = 0;
    // Id 9 stands for a piece that cannot be shown. It must be skipped without losing the trident
    // that follows it.
    player.sandbox().push(msg::EquipmentResults, std::vector{piece(9), piece(kTrident)}, std::vector{viewOfNothing});
    player.waitForText("Lv.3 Tide Trident");
    player.tap("onCommitClicked");
    EXPECT_FALSE(player.find<QOR_LayerReturnBack>());

    const auto partner = [](u32 id) { return std::tuple{id, u8{7}, u8{0}}; };
    player.sandbox().push(msg::PartnerResults, std::vector{partner(1010), partner(9)});
    player.waitForText("Lv.7 ");
    // Of the two partners pushed, the one with id 9 gets no card.
    EXPECT_EQ(player.findAll<QOR_NodePartnerCardUnit>().size(), 1u);
    player.shot("compose_partner_result");
}

TEST(Compose, CountdownsUseTheirLargestUnitAndTablesHaveEnds)
{
    Pilot player(Start::Veteran);
    QOR_FunctionCompose& controller = *findFunction<QOR_FunctionCompose>();
    const std::pair<u32, const char*> cases[] = {
        {3601, "1h "}, {3600, "60m "}, {61, "1m "}, {60, "60s"}, {0, "a moment"}};
    for (const auto& [seconds, text] : cases) {
        QOR_MsgBuffer push;
        // The message carries the moment at which composing is ready again, not the time left, so
        // the seconds are added to the server's clock.
        push.writeU32(serverTime() + seconds);
        controller.deliver(msg::EnableTimeReply, push);
        // A larger unit starts only above its own length: 3601 seconds give "1h", while 3600 still
        // give "60m", and 60 give "60s" rather than "1m".
        EXPECT_EQ(controller.getEnableTime(), text);
        EXPECT_FALSE(controller.isEnableTime());
    }

    using enum compose::SourceKind;
    EXPECT_EQ(controller.getComposeCost(3, Equipment), 12000);
    EXPECT_EQ(controller.getComposeCost(3, Partners), 25000);
    // A star beyond the table costs 0 instead of failing, and the cool down below behaves the same
    // way.
    EXPECT_EQ(controller.getComposeCost(7, Equipment), 0);
    EXPECT_EQ(controller.getComposeCD(20), 0);
}

} // namespace

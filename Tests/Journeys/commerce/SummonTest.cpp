#include "Game/commerce/summon/QOR_FunctionToy.h"
#include "Game/commerce/summon/QOR_ToyLayerMain.h"
#include "Game/commerce/summon/QOR_ToyRewardLayerOne.h"
#include "Game/commerce/summon/QOR_ToyRewardLayerTen.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/text/Texts.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using sandbox::Bytes;
using testing::ElementsAre;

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

    EXPECT_THAT(player.sandbox().requests(summon::msg::Draw),
                ElementsAre(Bytes{0, 0, 0x5d, 0xc1, 0}, Bytes{0, 0, 0x5d, 0xc1, 0}, Bytes{0, 0, 0x5d, 0xc1, 2}));
}

TEST(Summon, TooPoorForTenAndASkippedEffect)
{
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) {
                     p.role.gold = 0;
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
    player.tap("onItemCallClicked");
    player.window<QOR_ToyRewardLayerOne>();
}

} // namespace

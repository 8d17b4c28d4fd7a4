/*
 * Opens the reward popups over the running game and checks their size, scrolling, closing and icon
 * layout. One fixed list of ten rewards feeds the tests, cut to the length each needs, and popups
 * that must be seen or tapped go through the main scene's stack of detail windows. Layout alone is
 * checked on containers that are never shown.
 */
#include "Game/core/reward/QOR_LayerIconUnitContainer.h"
#include "Game/core/reward/QOR_LayerReturnBack.h"
#include "Game/core/reward/QOR_RewardLayer.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Gives the first count of ten fixed rewards, coins first. A count above ten would make resize add
// blank entries. Amounts follow from the item number: 30102 % 4 + 1 is 3.
RewardList someRewards(std::size_t count)
{
    RewardList rewards{QOR_RewardData::createCoin(25000), QOR_RewardData::createGold(50),
                       QOR_RewardData::create(RewardType::Partner, 4040, 1)};
    for (const u32 item : {21504, 30102, 20604, 30001, 30011, 30203, 20704})
        rewards.push_back(QOR_RewardData::create(RewardType::Item, item, item % 4 + 1));
    rewards.resize(count);
    return rewards;
}

// The reference outlives the caller's temporary pointer only because the window stack holds the
// popup, so it must not be used once the popup has closed.
template <class Popup>
Popup& show(const RefPtr<Popup>& popup)
{
    QOR_SceneMain::getCurrentInstance()->pushDetailWindow(popup);
    return *popup;
}

// The x positions in child order, so both the spacing and the number of icons can be checked at
// once.
std::vector<float> columnsOf(const Node& container)
{
    std::vector<float> columns;
    for (const auto& unit : container.children())
        columns.push_back(unit->position().x);
    return columns;
}

TEST(RewardPopup, FitsItsHeightToTheRewardsUpToAFifthOfTheScreen)
{
    Pilot player(Start::Veteran);
    // Icons stand three to a row of 148: 4 rewards take two rows, 296, and 7 take three, 444. Ten
    // would need 592 but stop at 488, and the rest has to be scrolled.
    const std::pair<std::size_t, float> viewHeights[] = {{1, 148}, {4, 296}, {7, 444}, {10, 296 + 192}};
    for (const auto& [count, height] : viewHeights) {
        const auto& popup = show(QOR_LayerIconRewardMore::create(someRewards(count)));
        EXPECT_FLOAT_EQ(popup.getViewSize().height, height) << count;
        player.expectText("X25000");
        player.shot(fmt::format("rewards_{}", count));
        player.tap("onCommitClicked");
        EXPECT_FALSE(player.find<RewardPopup>());
    }
}

TEST(RewardPopup, ADragThatStartsOnAnIconScrollsALongList)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    const auto& popup = show(QOR_LayerIconRewardMore::create(someRewards(10)));
    player.shot("rewards_10_tall");
    player.expectNoText("Twin Dawnblades");

    // The touch begins on the eighth icon itself, so the icon must let the drag through to the
    // list. Moving 150 up is about one row.
    const Vec2 icon = popup.getScrollView().container().children().at(7)->worldPosition();
    player.drag(icon, icon + Vec2{0, 150});
    player.expectText("Twin Dawnblades");
}

TEST(RewardPopup, ATapOutsideClosesItOnlyOnceItHasOpened)
{
    Pilot player(Start::Veteran);
    int closed = 0;
    show(QOR_LayerIconRewardMore::create(someRewards(10))).setCallBack([&] { ++closed; });
    // Comes while the popup is still opening and must be ignored, or the tap that brought it up
    // could also close it.
    player.tapAt({20, 480});
    EXPECT_EQ(closed, 0);

    player.wait(0.5f);
    player.tapAt({200, 850});
    EXPECT_EQ(closed, 0) << "the part by which it has grown is inside";
    player.tapAt({20, 480});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(player.find<RewardPopup>());
}

TEST(RewardPopup, SpreadsItsIconsAndLeavesOutUnknownOnes)
{
    Pilot player(Start::Veteran);
    EXPECT_FALSE(QOR_LayerIconRewardMore::create({}));
    EXPECT_FALSE(QOR_LayerIconUnitContainer::create({}));

    RewardList rewards = someRewards(2);
    // The unknown item goes first, where a gap left for it would shift both of the known icons.
    rewards.insert(rewards.begin(), QOR_RewardData::create(RewardType::Item, 999, 5));
    EXPECT_THAT(columnsOf(QOR_LayerIconRewardMore::create(rewards)->getScrollView().container()),
                ElementsAre(120, 360));

    const auto row = QOR_LayerIconUnitContainer::create(rewards);
    // Two icons 136 apart are centred on 236, half of 472. A width of 100 is too narrow for them,
    // so the row widens itself to 2 * 136 = 272.
    row->setSize({472, 148});
    EXPECT_THAT(columnsOf(*row), ElementsAre(168, 304));
    row->setSize({100, 148});
    EXPECT_EQ(row->size().width, 272);
}

TEST(RewardPopup, ComesAsAPreviewAndForReturnedMaterials)
{
    Pilot player(Start::Veteran);
    show(QOR_RewardLayer::create(someRewards(4)));
    player.shot("reward_preview");
    player.tap("onCloseClick");

    show(QOR_LayerReturnBack::create(someRewards(3))).setShowType(QOR_LayerReturnBack::Heading::Compose);
    player.expectText("composed gear");
    player.expectNoText("you used");
    player.shot("returned_materials");
    player.tapAt({320, 140});
    EXPECT_FALSE(player.find<RewardPopup>());
}

} // namespace

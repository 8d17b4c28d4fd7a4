/*
 * Tests the rotating menu twice: alone on a bare stage with four plain items, where drags and taps
 * are played on it, and inside the game, filled from a new player's formation.
 */
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/partners/card/QOR_LayerRotateMenu.h"
#include "Game/partners/card/QOR_LayerRotateMenuInstantiation.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

TEST(Carousel, ADragTurnsItByOneItemAndOnlyTheFrontItemsTakeTaps)
{
    Stage stage;
    auto& carousel = stage.add<QOR_LayerRotateMenu>();
    carousel.setPosition({320, 480});
    std::vector<int> tapped;
    std::vector<RefPtr<MenuItem>> items;
    for (int tag = 0; tag < 4; ++tag) {
        items.push_back(make<MenuItem>("ui/card_1.png", [&](Node& item) { tapped.push_back(item.tag()); }));
        items.back()->setTag(tag);
        carousel.addMenuItem(items.back());
    }
    const Vec2 front{320, 320};
    stage.tapAt(front);
    // Item 2 is at the back, so this tap must not be recorded.
    stage.tapAt(items[2]->worldPosition());

    stage.drag(front, front + Vec2{150, 0});
    // Dragging right from item 0 wraps round to item 3; the same distance to the left brings item
    // 0 back.
    EXPECT_EQ(carousel.getCurrentItem(), items[3].get());
    stage.tapAt(front);

    stage.drag(front, front - Vec2{150, 0});
    EXPECT_EQ(carousel.getCurrentItem(), items[0].get());
    // Two taps at the front are all that count; neither drag may register as one.
    EXPECT_THAT(tapped, testing::ElementsAre(0, 3));
}

TEST(Carousel, ShowsFilledOpenAndLockedPositions)
{
    Pilot player(Start::NewPlayer);
    auto& backdrop = player.add<engine::ColorLayer>(Color::hex(0x1a2247));
    backdrop.setZ(50);
    backdrop.emplaceChild<QOR_LayerRotateMenuInstantiation>(*findFunction<QOR_FunctionFormation>());

    std::vector<int> tags;
    for (const auto& child : player.window<QOR_LayerRotateMenu>().children()) {
        // The menu may have other children too, so only the menu items are collected. Their order
        // does not matter to the check.
        if (engine::as<MenuItem>(child))
            tags.push_back(child->tag());
    }
    EXPECT_THAT(tags, testing::UnorderedElementsAre(10, 101, 102, 103, 104, 105));
    player.shot("carousel");
}

} // namespace

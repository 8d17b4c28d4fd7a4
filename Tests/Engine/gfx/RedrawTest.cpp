#include "Engine/gfx/ParticleEmitter.h"
#include "Engine/gfx/Pixels.h"
#include "Engine/gfx/Renderer.h"
#include "Engine/layout/Score.h"
#include "Engine/loop/Rest.h"
#include "Tests/Support/stage/Stage.h"

#include <SDL_render.h>
#include <gtest/gtest.h>

#include <random>

using namespace engine;

namespace {

constexpr Size kScreen{200, 150};
/// Letterboxed, and not a whole number of tiles.
constexpr Size kOutput{250, 210};

struct Output {
    Bitmap bitmap{int(kOutput.width), int(kOutput.height)};
    Renderer renderer{SDL_CreateSoftwareRenderer(bitmap.surface()), bitmap.surface()};

    bool draw(const DrawList& list)
    {
        const bool differs = renderer.prepare(list, Viewport::fit(kScreen, kOutput));
        renderer.submit();
        return differs;
    }
};

RefPtr<Picture> gradientPicture(std::uint8_t alpha)
{
    Bitmap bitmap(16, 16);
    for (int i = 0; i < 256; ++i)
        bitmap.set(i % 16, i / 16, {std::uint8_t(i), std::uint8_t(i * 16), 90, alpha});
    return make<Picture>(std::move(bitmap));
}

DrawItem itemAt(Vec2 corner, Size size, const RefPtr<Picture>& picture = nullptr)
{
    return {.picture = picture, .source = {{}, {16, 16}}, .place = {{size.width, 0}, {0, size.height}, corner}};
}

TEST(Redraw, PatchingTheLastFrameGivesThePixelsOfAFreshOne)
{
    std::minstd_rand random(7);
    const auto upTo = [&](int limit) { return float(random() % limit); };
    const RefPtr<Picture> pictures[] = {nullptr, gradientPicture(255), gradientPicture(120)};
    DrawList list;
    while (list.size() < 12)
        list.push_back(itemAt({upTo(200) - 20, upTo(150) - 20}, {upTo(120), upTo(90)}, pictures[list.size() % 3]));

    const std::function<void(DrawItem&)> changes[] = {
        [&](DrawItem& item) {
            item = itemAt({upTo(200), upTo(150)}, {upTo(90), upTo(90)}, item.picture);
        },
        [&](DrawItem& item) { item.picture = pictures[random() % 3]; },
        [&](DrawItem& item) { item.top = item.bottom = Color::hex(random()).withAlpha(random() % 2 ? 255 : 99); },
        [&](DrawItem& item) {
            item.source = {{upTo(8), upTo(8)}, Size(8, 8)};
        },
        [&](DrawItem& item) {
            item.clip = Rect{{upTo(60), upTo(60)}, Size(120, 80)};
        },
        [&](DrawItem& item) { item.blend = item.blend == Blend::Add ? Blend::Alpha : Blend::Add; },
        [&](DrawItem& item) {
            item.place = item.place * Transform{{-1, 0}, {0, 1}, {1, 0}};
        },
        [&](DrawItem& item) {
            item.place = Transform{{40, 30}, {-30, 40}, {upTo(200), upTo(150)}};
        },
        [&](DrawItem& item) { std::swap(item, list.back()); },
    };
    Output patched;
    for (std::size_t frame = 0; frame < 300; ++frame) {
        changes[frame % std::size(changes)](list[random() % list.size()]);
        patched.draw(list);
        Output fresh;
        fresh.draw(list);
        const auto rgb = [](std::uint32_t pixel) { return pixel & 0xffffff; };
        ASSERT_TRUE(std::ranges::equal(pixels::of(patched.bitmap), pixels::of(fresh.bitmap), {}, rgb, rgb)) << frame;
    }
}

/// Drawn at a pixel a point. Without the output's surface to hand, software draws every picture from a texture.
Bitmap drawnInSoftware(const DrawList& list, bool withTarget)
{
    Bitmap bitmap(int(kScreen.width), int(kScreen.height));
    Renderer renderer(SDL_CreateSoftwareRenderer(bitmap.surface()), withTarget ? bitmap.surface() : nullptr);
    renderer.prepare(list, Viewport::fit(kScreen, kScreen));
    renderer.submit();
    return bitmap;
}

TEST(Redraw, SoftwareLooksTheSameWithoutTextures)
{
    const RefPtr<Picture> solid = gradientPicture(255);
    const RefPtr<Picture> faint = gradientPicture(120);
    const auto part = [](DrawItem item) {
        item.source = {{4, 4}, {8, 8}};
        item.place = {{8, 0}, {0, 8}, item.place.origin};
        return item;
    };
    DrawList list{itemAt({}, kScreen),
                  itemAt({10, 10}, {16, 16}, solid),
                  itemAt({20, 14}, {16, 16}, faint),
                  part(itemAt({60, 20}, {16, 16}, faint)),
                  itemAt({90, 90}, {16, 16}, solid),
                  itemAt({20, 100}, {45, 27}, faint),
                  part(itemAt({70, 110}, {16, 16}, solid))};
    list.back().place = {{5, 0}, {0, 30}, {70, 110}};
    list.push_back(itemAt({100, 30}, {16, 16}, faint));
    list.back().blend = Blend::Add;
    list.back().top = list.back().bottom = Color::hex(0x80c040).withAlpha(200);
    list.push_back(itemAt({120, 60}, {16, 16}, solid));
    list.back().clip = Rect{{124, 64}, {6, 9}};
    list.push_back(itemAt({150, 60}, {16, 16}, faint));
    list.back().top = list.back().bottom = Color::hex(0x2040ff).withAlpha(160);
    list.push_back(itemAt({176, 60}, {16, 16}, faint));
    list.back().place = list.back().place * Transform{{-1, 0}, {0, 1}, {1, 0}};
    list.front().top = list.front().bottom = Color::hex(0x336699);
    // A window's dimmed backdrop, twice over, and a band of another dim on them.
    const auto fill = [](Vec2 corner, Size size, Color color) {
        DrawItem item = itemAt(corner, size);
        item.top = item.bottom = color;
        return item;
    };
    list.insert(list.begin() + 1,
                {fill({}, kScreen, color::Black.withAlpha(153)), fill({}, kScreen, Color::hex(0x102030).withAlpha(120)),
                 fill({0, 40}, {200, 30}, Color::hex(0xffeedd).withAlpha(77))});

    EXPECT_TRUE(std::ranges::equal(pixels::of(drawnInSoftware(list, true)), pixels::of(drawnInSoftware(list, false))));
}

TEST(Redraw, LeavesAloneWhatDidNotChangeUnlessTheOutputIsSpoilt)
{
    constexpr Color kScribble = Color::hex(0x123456);
    Output output;
    output.draw({itemAt({}, kScreen), itemAt({8, 8}, {8, 8})});
    output.bitmap.set(200, 50, kScribble);

    EXPECT_FALSE(output.draw({itemAt({}, kScreen), itemAt({8.1f, 8}, {8, 8})}));
    EXPECT_TRUE(output.draw({itemAt({}, kScreen), itemAt({12, 8}, {8, 8})}));
    EXPECT_EQ(output.bitmap.at(200, 50), kScribble);

    output.renderer.invalidate();
    EXPECT_TRUE(output.draw({itemAt({}, kScreen), itemAt({12, 8}, {8, 8})}));
    EXPECT_EQ(output.bitmap.at(200, 50), color::White);
}

TEST(Rest, AnEndlessEmitterHasItsTurnThenRestsUntilThePlayerIsBack)
{
    Stage stage;
    rest::setIdleSeconds(60);
    const auto& endless = stage.add<ParticleEmitter>(nullptr);
    const auto& timed = stage.add<ParticleEmitter>(nullptr, ParticleSettings{.duration = 20});
    stage.wait(2);
    EXPECT_GT(endless.particleCount(), 0u);

    stage.wait(10);
    EXPECT_EQ(endless.particleCount(), 0u);
    EXPECT_GT(timed.particleCount(), 0u);

    rest::setIdleSeconds(0);
    stage.wait(0.2f);
    EXPECT_GT(endless.particleCount(), 0u);
}

TEST(Rest, ALoopFinishesItsRoundAndATimelineThatEndsIsNeverHeldUp)
{
    const layout::Timeline loop{.duration = 2, .loops = true};
    EXPECT_EQ(loop.advanced(1, 0.5f, true), 1.5f);
    EXPECT_EQ(loop.advanced(1.75f, 0.5f, true), 0);
    EXPECT_EQ(loop.advanced(0, 0.5f, true), 0);
    EXPECT_EQ(loop.advanced(0, 0.5f, false), 0.5f);
    EXPECT_EQ(layout::Timeline{.duration = 2}.advanced(0, 0.5f, true), 0.5f);
}

} // namespace

/*
 * Checks that redrawing only part of a frame gives the same picture as drawing it whole, and that
 * resting slows endless particles but not passing ones. The drawing tests build draw lists from
 * small helpers, pass them through prepare and then submit on a software renderer, and compare the
 * bitmaps behind it. One renderer is kept across frames so that it has a previous frame to patch,
 * while a new one drawn once serves as the reference. The resting tests step a stage under an idle
 * time they set themselves, which is shared state and is put back to zero afterwards.
 */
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

// The bitmap must stay declared before the renderer, whose initializer takes its surface; members
// are also destroyed in reverse, so the surface outlives the renderer.
struct Output {
    Bitmap bitmap{int(kOutput.width), int(kOutput.height)};
    Renderer renderer{SDL_CreateSoftwareRenderer(bitmap.surface()), bitmap.surface()};

    // Returns what prepare reports about the list against the frame before it, and submits
    // whatever the answer. Fitting 200x150 into 250x210 gives a scale of 1.25 and leaves 22.5
    // pixel rows for the bars.
    bool draw(const DrawList& list)
    {
        const bool differs = renderer.prepare(list, Viewport::fit(kScreen, kOutput));
        renderer.submit();
        return differs;
    }
};

// The first channel counts through all 256 pixels, while the second wraps and so depends on the
// column alone: pixel 17, at (1, 1), gets 17 and 272 - 256 = 16. A piece taken from the wrong
// place therefore shows up in a comparison.
RefPtr<Picture> gradientPicture(std::uint8_t alpha)
{
    Bitmap bitmap(16, 16);
    for (int i = 0; i < 256; ++i)
        bitmap.set(i % 16, i / 16, {std::uint8_t(i), std::uint8_t(i * 16), 90, alpha});
    return make<Picture>(std::move(bitmap));
}

// The place maps the unit square to a rectangle of the given size at the corner. The source is the
// whole of a 16x16 picture, so a picture of another size needs its source set afterwards.
DrawItem itemAt(Vec2 corner, Size size, const RefPtr<Picture>& picture = nullptr)
{
    return {.picture = picture, .source = {{}, {16, 16}}, .place = {{size.width, 0}, {0, size.height}, corner}};
}

TEST(Redraw, PatchingTheLastFrameGivesThePixelsOfAFreshOne)
{
    // The fixed seed repeats the same changes on each run of a build, so a failing frame number
    // can be reached again.
    std::minstd_rand random(7);
    const auto upTo = [&](int limit) { return float(random() % limit); };
    const RefPtr<Picture> pictures[] = {nullptr, gradientPicture(255), gradientPicture(120)};
    DrawList list;
    // The pictures take turns by index: none, opaque, translucent. Corners run from -20 to 179, so
    // items can hang over the screen's edges, and a size may come out as zero.
    while (list.size() < 12)
        list.push_back(itemAt({upTo(200) - 20, upTo(150) - 20}, {upTo(120), upTo(90)}, pictures[list.size() % 3]));

    const std::function<void(DrawItem&)> changes[] = {
        [&](DrawItem& item) {
            // Only the picture survives this change. Clip, blend, colours and source go back to
            // what itemAt gives, which keeps earlier changes from piling up for good.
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
            // Mirrors the item within its own area, as x in the unit square becomes 1 - x.
            item.place = item.place * Transform{{-1, 0}, {0, 1}, {1, 0}};
        },
        [&](DrawItem& item) {
            // The axes are at right angles and both 50 long, so this is a turned square whatever
            // size the item had.
            item.place = Transform{{40, 30}, {-30, 40}, {upTo(200), upTo(150)}};
        },
        [&](DrawItem& item) { std::swap(item, list.back()); },
    };
    Output patched;
    for (std::size_t frame = 0; frame < 300; ++frame) {
        // The changes add up in the one list, each kind coming round every nine frames. The swap
        // can pick the last item itself, and then the frame equals the one before.
        changes[frame % std::size(changes)](list[random() % list.size()]);
        patched.draw(list);
        Output fresh;
        fresh.draw(list);
        // Leaves the top byte out, so only the 24 colour bits are compared.
        const auto rgb = [](std::uint32_t pixel) { return pixel & 0xffffff; };
        // Stops at the first frame that differs, since the patched output would carry the wrong
        // pixels into later frames.
        ASSERT_TRUE(std::ranges::equal(pixels::of(patched.bitmap), pixels::of(fresh.bitmap), {}, rgb, rgb)) << frame;
    }
}

TEST(Redraw, WhatLiesStillUnderAPulseIsDrawnAgainAlike)
{
    const RefPtr<Picture> solid = gradientPicture(255);
    const RefPtr<Picture> faint = gradientPicture(120);
    DrawList list{itemAt({}, kScreen), itemAt({10, 10}, {120, 90}, faint), itemAt({30, 20}, {60, 60}, solid),
                  itemAt({70, 40}, {50, 50}, faint), itemAt({140, 90}, {40, 40}, faint)};
    list[0].top = Color::hex(0x224466);
    list[0].bottom = Color::hex(0x664422);
    // Replaces the place itemAt made with a turned square of side 50.
    list[3].place = Transform{{40, 30}, {-30, 40}, {70, 30}};
    list[3].top = list[3].bottom = Color::hex(0xffc080).withAlpha(200);
    list[4].blend = Blend::Add;
    // Marks that pulse, bob and blink over them, one of them over two of the others at once, in a round that comes
    // back to where it started.
    DrawList marks{itemAt({40, 40}, {12, 12}, faint), itemAt({100, 60}, {10, 10}, solid),
                   itemAt({150, 100}, {8, 8}, faint)};
    Output patched;
    for (int frame = 0; frame < 40; ++frame) {
        DrawList shown = list;
        // Phases 0 to 3 give scales of 1, 1.2, 1.4 and 1.6 and alphas of 255, 215, 175 and 135,
        // then jump back to the first.
        const int phase = frame % 4;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            DrawItem mark = marks[i];
            mark.place = mark.place * Transform{{1 + 0.2f * phase, 0}, {0, 1 + 0.2f * phase}, {}};
            mark.top = mark.bottom = color::White.withAlpha(std::uint8_t(255 - 40 * phase));
            // The marks go in at 2, 4 and 6, each directly beneath one of the items first at 2, 3
            // and 4. These positions count on the earlier marks being present, so only the last
            // one may blink.
            if (i != 2 || phase % 2 == 0)
                shown.insert(shown.begin() + std::ptrdiff_t(2 + 2 * i), mark);
        }
        patched.draw(shown);
        Output fresh;
        fresh.draw(shown);
        const auto rgb = [](std::uint32_t pixel) { return pixel & 0xffffff; };
        ASSERT_TRUE(std::ranges::equal(pixels::of(patched.bitmap), pixels::of(fresh.bitmap), {}, rgb, rgb)) << frame;
    }
}

Bitmap drawnInSoftware(const DrawList& list, bool withTarget);

/// Opaque but for rounded corners of `radius`, and a hole at `hole` if it is inside.
RefPtr<Picture> panelPicture(int side, int radius, Vec2 hole = {-1, -1})
{
    Bitmap bitmap(side, side, Color::hex(0x808080));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // How far the pixel reaches into a corner's square, zero between the corners. With
            // side 40 and radius 6, pixel (2, 2) gives 16 + 16 = 32, within 36, and stays; (1, 1)
            // gives 50 and is cleared. That is why the inside expected below starts at 2 and is 36
            // wide.
            const int dx = std::max({radius - x, x - (side - 1 - radius), 0});
            const int dy = std::max({radius - y, y - (side - 1 - radius), 0});
            if (dx * dx + dy * dy > radius * radius)
                bitmap.set(x, y, color::Clear);
        }
    }
    if (hole.x >= 0)
        bitmap.set(int(hole.x), int(hole.y), color::Clear);
    return make<Picture>(std::move(bitmap));
}

TEST(Redraw, APanelsOpaqueInsideLeavesOutWhatLiesUnderIt)
{
    struct Case {
        int radius;
        Vec2 hole;
        PixelRect inside;
    };
    // At most the panel less its corners; a hole cuts off the side of it that is smaller.
    const Case cases[] = {{0, {-1, -1}, {0, 0, 40, 40}},
                          {6, {-1, -1}, {2, 2, 36, 36}},
                          {6, {20, 30}, {2, 2, 36, 28}},
                          {6, {20, 8}, {2, 9, 36, 29}}};
    for (const Case& test : cases) {
        const RefPtr<Picture> picture = panelPicture(40, test.radius, test.hole);
        const Bitmap& bitmap = picture->bitmap();
        const PixelRect inside = pixels::opaqueInterior(bitmap, bitmap.area());
        // This bounds the result from above, as it may hold no clear pixel; the next check bounds
        // it from below. A larger rectangle than the table's would still pass.
        EXPECT_TRUE(pixels::areOpaque(bitmap, inside)) << test.radius;
        EXPECT_TRUE(inside.contains(test.inside) &&
                    inside.height * inside.width >= test.inside.height * test.inside.width)
            << test.radius << " " << inside.x << "," << inside.y << " " << inside.width << "x" << inside.height;
    }
    EXPECT_TRUE(pixels::opaqueInterior(Bitmap(8, 8), {0, 0, 8, 8}).isEmpty());

    // Drawn at a pixel a point, a mark that moves under the panel's inside draws nothing once the panel stands still;
    // one at its rounded corner does.
    const RefPtr<Picture> panel = panelPicture(96, 12);
    const auto shown = [&](Vec2 mark) {
        DrawList list{itemAt({}, kScreen), itemAt(mark, {8, 8}), itemAt({40, 30}, {96, 96}, panel)};
        // itemAt assumes 16x16, so the source is widened to the whole panel, one picture pixel to
        // a point.
        list.back().source = {{}, {96, 96}};
        return list;
    };
    Bitmap bitmap(int(kScreen.width), int(kScreen.height));
    Renderer renderer(SDL_CreateSoftwareRenderer(bitmap.surface()), bitmap.surface());
    const auto draw = [&](Vec2 mark) {
        const bool differs = renderer.prepare(shown(mark), Viewport::fit(kScreen, kScreen));
        renderer.submit();
        return differs;
    };
    // The first draw only gives the renderer a frame to compare with; the second leaves the panel
    // where it was.
    draw({70, 60});
    EXPECT_FALSE(draw({70, 60}));
    EXPECT_FALSE(draw({90, 70}));
    // The mark covers 38 to 46 across and 28 to 36 down, so it shows beside the panel and through
    // its cleared corner at (40, 30).
    EXPECT_TRUE(draw({38, 28}));
    EXPECT_TRUE(std::ranges::equal(pixels::of(bitmap), pixels::of(drawnInSoftware(shown({38, 28}), true))));
}

/// Drawn at a pixel a point. Without the output's surface to hand, software draws every picture from a texture.
Bitmap drawnInSoftware(const DrawList& list, bool withTarget)
{
    Bitmap bitmap(int(kScreen.width), int(kScreen.height));
    // SDL draws into the bitmap either way; withTarget only decides whether the Renderer is handed
    // the surface too.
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
    // Squeezes the 8x8 source to 5 across and stretches it to 30 down, so both directions are
    // scaled differently.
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
    // Placed right after the backdrop, so the translucent layers blend over it and the pictures
    // blend over them.
    list.insert(list.begin() + 1,
                {fill({}, kScreen, color::Black.withAlpha(153)), fill({}, kScreen, Color::hex(0x102030).withAlpha(120)),
                 fill({0, 40}, {200, 30}, Color::hex(0xffeedd).withAlpha(77))});

    // Whole pixels are compared here, top byte included.
    EXPECT_TRUE(std::ranges::equal(pixels::of(drawnInSoftware(list, true)), pixels::of(drawnInSoftware(list, false))));
}

TEST(Redraw, LeavesAloneWhatDidNotChangeUnlessTheOutputIsSpoilt)
{
    constexpr Color kScribble = Color::hex(0x123456);
    Output output;
    output.draw({itemAt({}, kScreen), itemAt({8, 8}, {8, 8})});
    // Written behind the renderer's back: the scribble lasts until something repaints that pixel,
    // which shows whether it was touched.
    output.bitmap.set(200, 50, kScribble);

    // A tenth of a point is an eighth of a pixel at this scale, too little to count as a change.
    // Four points do count, but the repaint stays clear of the scribble.
    EXPECT_FALSE(output.draw({itemAt({}, kScreen), itemAt({8.1f, 8}, {8, 8})}));
    EXPECT_TRUE(output.draw({itemAt({}, kScreen), itemAt({12, 8}, {8, 8})}));
    EXPECT_EQ(output.bitmap.at(200, 50), kScribble);

    output.renderer.invalidate();
    // The list is the same as before, so only the invalidation can make it differ and bring back
    // the white backdrop.
    EXPECT_TRUE(output.draw({itemAt({}, kScreen), itemAt({12, 8}, {8, 8})}));
    EXPECT_EQ(output.bitmap.at(200, 50), color::White);
}

TEST(Rest, AnEndlessEmitterGoesOnWhileNobodyIsThereAndATimedOneEnds)
{
    Stage stage;
    rest::setIdleSeconds(60);
    const auto& endless = stage.add<ParticleEmitter>(nullptr);
    const auto& timed = stage.add<ParticleEmitter>(nullptr, ParticleSettings{.duration = 5});
    // The waits add up to 20 seconds, well past the timed emitter's 5, which leaves its last
    // particles time to go.
    for (int second = 0; second < 20; second += 4) {
        stage.wait(4);
        EXPECT_GT(endless.particleCount(), 0u) << second;
    }
    EXPECT_EQ(timed.particleCount(), 0u);
    rest::setIdleSeconds(0);
}

TEST(Rest, OnceNobodyIsThereEndlessParticlesStepFifteenTimesASecondAndPassingOnesEveryFrame)
{
    // The frames of a second in which the emitter changed what it draws.
    const auto stepsInASecond = [](const ParticleSettings& settings, float idleSeconds) {
        Stage stage;
        stage.add<ParticleEmitter>(nullptr, settings);
        stage.wait(0.5f);
        int steps = 0;
        for (int frame = 0; frame < 60; ++frame) {
            // The idle time grows by a sixtieth each frame, as it would over a real second, so a
            // start of 0 stays below one second throughout.
            rest::setIdleSeconds(idleSeconds + float(frame) / 60);
            const std::uint64_t before = Node::changeCount();
            stage.step();
            // Adds one for a frame with any change, however many changes it held.
            steps += Node::changeCount() != before;
        }
        rest::setIdleSeconds(0);
        return steps;
    };
    const ParticleSettings endless{.rate = 30, .speed = 60};
    // Fifteen steps in 60 frames is every fourth frame; the margin of one allows for where the
    // second begins in that rhythm.
    EXPECT_NEAR(stepsInASecond(endless, 2), 15, 1);
    EXPECT_EQ(stepsInASecond(endless, 0), 60);
    EXPECT_EQ(stepsInASecond({.rate = 30, .duration = 20, .speed = 60}, 2), 60);
    // Drifting specks keep their own fifteen steps a second, whoever is there.
    const ParticleSettings drifting{.rate = 30, .speed = 10};
    EXPECT_NEAR(stepsInASecond(drifting, 2), 15, 1);
    EXPECT_NEAR(stepsInASecond(drifting, 0), 15, 1);
}

TEST(Rest, ALoopWrapsAndATimelineThatEndsStopsThere)
{
    const layout::Timeline loop{.duration = 2, .loops = true};
    EXPECT_EQ(loop.advanced(1, 0.5f), 1.5f);
    // 1.75 + 0.5 = 2.25 runs 0.25 past the end, and the loop carries that over instead of
    // restarting at zero. These quarters are exact in a float, so plain equality works.
    EXPECT_EQ(loop.advanced(1.75f, 0.5f), 0.25f);
    EXPECT_EQ(layout::Timeline{.duration = 2}.advanced(1.75f, 0.5f), 2);
}

} // namespace

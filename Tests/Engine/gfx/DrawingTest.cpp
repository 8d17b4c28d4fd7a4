/*
 * Draws small scenes and checks their pixels, the counting of changes and the keeping of pictures.
 * Tests on the Drawing fixture put nodes in the middle of a 100 by 100 stage, then read a capture
 * or compare two walks of the scene. Pictures on disk are written with store, which also points
 * the search paths at the user folder. The Pixels and Stretching tests work without a stage: they
 * give the engine's routines and SDL's the same input and take SDL's output as the standard.
 */
#include "Engine/app/Runtime.h"
#include "Engine/gfx/BitmapLabel.h"
#include "Engine/gfx/Label.h"
#include "Engine/gfx/NineSlice.h"
#include "Engine/gfx/ParticleEmitter.h"
#include "Engine/gfx/Pixels.h"
#include "Engine/gfx/ProgressBar.h"
#include "Engine/gfx/Renderer.h"
#include "Engine/gfx/Sprite.h"
#include "Engine/loop/Loop.h"
#include "Engine/services/Files.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/MenuItem.h"
#include "Engine/ui/TextField.h"
#include "Tests/Support/stage/Stage.h"

#include <SDL_render.h>
#include <gmock/gmock.h>

#include <random>

using namespace engine;
using namespace std::string_literals;

namespace {

constexpr Color kRed = Color::hex(0xff0000);
constexpr Color kBlue = Color::hex(0x0000ff);

/// Blue, with a red top-left quarter.
RefPtr<Picture> marked()
{
    // Rows count downward from the top. With a single corner marked, each flip or turn by a
    // quarter or a half moves the red to another quarter, where a probe can find it.
    Bitmap bitmap(40, 40, kBlue);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x)
            bitmap.set(x, y, kRed);
    }
    return make<Picture>(std::move(bitmap));
}

/// Blending may be a step or two off.
bool isNear(Color a, Color b)
{
    // The largest gap of the three channels decides. Alpha is left out, so a clear pixel and a
    // solid one of the same colour count as near.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 3;
}

/// The box around all pixels that are not black.
PixelRect inkOf(const Bitmap& bitmap)
{
    // The edges start crossed over, so that the first inked pixel sets all four. Without ink they
    // stay so: a bitmap of 100 by 100 gives {100, 100, -100, -100}, which the tests expect to be
    // empty.
    int left = bitmap.width(), top = bitmap.height(), right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (isNear(bitmap.at(x, y), color::Black))
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            // The right and bottom edges lie one past the pixel, so that ink in column 30 alone
            // has the width 31 - 30 = 1.
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    return {left, top, right - left, bottom - top};
}

class Drawing : public testing::Test {
protected:
    template <class T, class... Args>
    T& addInMiddle(Args&&... args)
    {
        T& node = stage.add<T>(std::forward<Args>(args)...);
        // The position is that of the node's anchor. With the anchor in its middle, a picture of
        // 40 by 40 covers the pixels 30 to 69 both ways.
        node.setPosition({50, 50});
        return node;
    }

    Bitmap capture() { return stage.runtime().capture(); }

    /// Writes a picture where the search paths find it.
    void store(const std::string& name, const Bitmap& bitmap)
    {
        // This replaces the earlier search paths, so a test that wants a second folder has to set
        // its own paths after its last call of store.
        files::setSearchPaths({stage.userFolder()});
        ASSERT_TRUE(bitmap.savePng(stage.userFolder() + name));
    }

    Stage stage{{100, 100}};
};

} // namespace

TEST_F(Drawing, SpritesFlipTurnAndChangeColour)
{
    // The probes of the flips and turns lie where the red quarter, at first around (40, 40),
    // should have gone. "mirrored turn" fixes the order of the two: the mirror takes the offset
    // (-10, -10) to (10, -10), and 45 degrees clockwise take that to (14, 0), so (64, 50) is red.
    // Turned first, the quarter would lie around (50, 36). "faded tint" halves the red twice, by
    // tint and by opacity: 255, 128, 64.
    const struct {
        const char* name;
        void (*change)(Sprite&);
        int x, y;
        Color expected;
    } cases[] = {
        {"plain", [](Sprite&) {}, 40, 40, kRed},
        {"flip x", [](Sprite& s) { s.setFlipX(true); }, 60, 40, kRed},
        {"flip y", [](Sprite& s) { s.setFlipY(true); }, 40, 60, kRed},
        {"quarter turn", [](Sprite& s) { s.setRotation(90); }, 60, 40, kRed},
        {"half turn", [](Sprite& s) { s.setRotation(180); }, 60, 60, kRed},
        {"mirrored turn", [](Sprite& s) { s.setRotation(45), s.setScaleX(-1); }, 64, 50, kRed},
        {"huge", [](Sprite& s) { s.setScale(20); }, 10, 10, kRed},
        {"contained",
         [](Sprite& s) {
             // Without a fit being set, the square picture shrinks to 20 by 20 in the middle of
             // the box, covering 40 to 60. The probe at x = 30 is inside the box but beside the
             // picture, so it stays black.
             s.setSize({100, 20});
         },
         30, 45, color::Black},
        {"covering",
         [](Sprite& s) {
             // To cover the box the picture grows to 100 by 100, and a band of 20 rows from its
             // middle shows, at y = 40 to 60. The upper half of that band is still red on the
             // left, which is where (5, 43) lies.
             s.setSize({100, 20}), s.setFit(Sprite::Fit::Cover);
         },
         5, 43, kRed},
        {"grey", [](Sprite& s) { s.setGrey(true); }, 40, 40, {77, 77, 77}},
        {"grey undone", [](Sprite& s) { s.setGrey(true), s.setGrey(false); }, 40, 40, kRed},
        {"faded tint", [](Sprite& s) { s.setTint(color::Grey), s.setOpacity(128); }, 40, 40, {64, 0, 0}},
    };
    // All cases share one picture. A change that stuck to the picture instead of the sprite, such
    // as grey, would spoil the cases after it.
    const RefPtr<Picture> picture = marked();
    for (const auto& [name, change, x, y, expected] : cases) {
        Sprite& sprite = addInMiddle<Sprite>(picture);
        change(sprite);
        EXPECT_TRUE(isNear(capture().at(x, y), expected)) << name;
        // Otherwise the next case's sprite would be drawn together with this one.
        sprite.removeFromParent();
    }
}

TEST_F(Drawing, NineSliceHasNoSeamsOrOverlaps)
{
    NineSlice& slice = addInMiddle<NineSlice>();
    // Half-transparent white over black shows every mistake: drawn once it gives 128, where two
    // slices overlap about 192, and in a seam 0.
    slice.setPicture(make<Picture>(Bitmap(31, 31, color::White.withAlpha(128))));
    slice.setCorner({40, 40});
    // The corners of 40 are larger than the picture and do not fit twice into any of these sizes,
    // and the second size has fractions to be rounded. The last one is narrower than a single
    // corner.
    for (const Size size : {Size(71, 45), Size(60.3f, 33.7f), Size(9, 50)}) {
        slice.setSize(size);
        const Bitmap shown = capture();
        const PixelRect ink = inkOf(shown);
        EXPECT_NEAR(ink.width, size.width, 1);
        EXPECT_NEAR(ink.height, size.height, 1);
        for (int y = ink.y; y < ink.y + ink.height; ++y) {
            for (int x = ink.x; x < ink.x + ink.width; ++x)
                ASSERT_TRUE(isNear(shown.at(x, y), color::Grey)) << x << ", " << y;
        }
    }
}

TEST_F(Drawing, ProgressBarShowsItsLeftPart)
{
    ProgressBar& bar = addInMiddle<ProgressBar>(marked());
    bar.setSize({80, 10});
    // The bar lies at x = 10 to 90 and y = 45 to 55, so 25 percent of 80 fill 20 pixels from x =
    // 10. More than 100 percent counts as full, and a negative or undefined value as empty.
    for (const auto& [percent, width] : {std::pair(25.f, 20), {250.f, 80}, {-5.f, 0}, {NAN, 0}}) {
        bar.setPercent(percent);
        const PixelRect ink = inkOf(capture());
        EXPECT_TRUE(width == 0 ? ink.isEmpty() : ink == PixelRect(10, 45, width, 10)) << percent;
    }
}

TEST_F(Drawing, TextFillsItsMeasuredBoxAtAnyDensity)
{
    Label& label = addInMiddle<Label>("HH国H", 14);
    for (const float density : {1.f, 2.f}) {
        // The window keeps its 100 by 100 pixels while the screen shrinks to 50 by 50 points, so
        // that a point is two pixels wide. The middle moves from (50, 50) to (25, 25), and the
        // label has to be moved with it.
        setScreenSize(Size(100, 100) * (1 / density));
        label.setPosition(screenSize().center());
        const PixelRect ink = inkOf(capture());
        // The measured size is in points and the ink in pixels, hence the factor. The tolerance
        // grows with it, since glyphs do not fill their box to the edge.
        EXPECT_NEAR(ink.width, label.size().width * density, 3 * density);
        EXPECT_NEAR(ink.x + ink.width / 2.0, 50, 1);
        EXPECT_NEAR(ink.y + ink.height / 2.0, 50, 1.5 * density);
    }
}

TEST_F(Drawing, StillSceneIsDrawnOnce)
{
    Label& label = addInMiddle<Label>("Gold");
    addInMiddle<Sprite>(marked()).setGrey(true);
    Runtime& runtime = stage.runtime();
    EXPECT_TRUE(runtime.draw());
    stage.step();
    // Setting the colour that the label already has must not count as a change.
    label.setTextColor(label.textColor());
    EXPECT_FALSE(runtime.sceneMayHaveChanged());
    EXPECT_FALSE(runtime.draw());
    // A real change has to make the same calls answer the other way round.
    label.setTextColor(kRed);
    EXPECT_TRUE(runtime.sceneMayHaveChanged());
    EXPECT_TRUE(runtime.draw());
    // A capture leaves the window's pixels otherwise than its last frame.
    capture();
    EXPECT_TRUE(runtime.sceneMayHaveChanged());
    EXPECT_TRUE(runtime.draw());
    EXPECT_FALSE(runtime.sceneMayHaveChanged());
}

TEST_F(Drawing, EveryChangeThatDrawsOtherwiseCountsAndTheSameValueAgainDoesNot)
{
    // A window draws a scene that counted no change from its last frame: a change that draws otherwise but does not
    // count would leave the old picture on show, and the same value set again must not keep the window drawing.
    const RefPtr<Picture> picture = marked();
    const RefPtr<Picture> other = make<Picture>(Bitmap(30, 10, kRed));
    struct Scenery {
        Node& group;
        Sprite& sprite;
        Sprite& behind;
        Label& label;
        ProgressBar& bar;
        NineSlice& slice;
        ColorLayer& fill;
        Button& button;
        MenuItem& item;
        TextField& field;
    };
    // The nodes belong to the group, so the references stay good until the scene is cleared at the
    // end of counts.
    const auto build = [&]() -> Scenery {
        Node& group = addInMiddle<Node>();
        group.setSize({40, 40});
        auto& slice = *group.emplaceChild<NineSlice>();
        slice.setPicture(picture);
        auto& fill = *group.emplaceChild<ColorLayer>(kBlue);
        fill.setSize({10, 10});
        auto& button = *group.emplaceChild<Button>();
        button.setBackground(Button::State::Normal, picture);
        button.setPosition({0, 40});
        auto& item = *group.emplaceChild<MenuItem>();
        item.setPicture(MenuItem::State::Normal, picture);
        auto& field = *group.emplaceChild<TextField>("name", 14);
        auto& bar = *group.emplaceChild<ProgressBar>(picture);
        auto& label = *group.emplaceChild<Label>("Gold", 14);
        auto& sprite = *group.emplaceChild<Sprite>(picture);
        // Added after the sprite, so that a z of -1 has an order to change, and so has swapping
        // the two.
        auto& behind = *group.emplaceChild<Sprite>(other);
        return {group, sprite, behind, label, bar, slice, fill, button, item, field};
    };
    using Change = void (*)(Scenery&, const RefPtr<Picture>&);
    // Each setter is called twice with the same value, and the second call must not count. A case
    // must also draw otherwise than the scene from build, or counts fails it. That is why "fit"
    // first sets a box of 60 by 20: in a square box a square picture looks the same stretched or
    // contained.
    const auto setters = std::to_array<std::pair<const char*, Change>>({
        {"position",
         [](Scenery& s, auto&) {
             s.sprite.setPosition({3, 4});
         }},
        {"x", [](Scenery& s, auto&) { s.sprite.setX(7); }},
        {"anchor",
         [](Scenery& s, auto&) {
             s.sprite.setAnchor({0, 0});
         }},
        {"anchor ignored", [](Scenery& s, auto&) { s.sprite.setIgnoresAnchor(true); }},
        {"size", [](Scenery& s, auto&) { s.sprite.setSize({20, 30}); }},
        {"scale", [](Scenery& s, auto&) { s.sprite.setScale(2); }},
        {"scale y", [](Scenery& s, auto&) { s.sprite.setScaleY(-1); }},
        {"turn", [](Scenery& s, auto&) { s.sprite.setRotation(30); }},
        {"hidden", [](Scenery& s, auto&) { s.behind.setVisible(false); }},
        {"tint", [](Scenery& s, auto&) { s.sprite.setTint(color::Grey); }},
        {"opacity", [](Scenery& s, auto&) { s.sprite.setOpacity(100); }},
        {"clipped", [](Scenery& s, auto&) { s.group.setClipsChildren(true); }},
        {"z", [](Scenery& s, auto&) { s.behind.setZ(-1); }},
        {"global z", [](Scenery& s, auto&) { s.sprite.setGlobalZ(5); }},
        {"picture", [](Scenery& s, auto& other) { s.sprite.setPicture(other); }},
        {"flip", [](Scenery& s, auto&) { s.sprite.setFlipX(true); }},
        {"fit", [](Scenery& s, auto&) { s.sprite.setSize({60, 20}), s.sprite.setFit(Sprite::Fit::Stretch); }},
        {"blend", [](Scenery& s, auto&) { s.sprite.setBlend(Blend::Add); }},
        {"grey", [](Scenery& s, auto&) { s.sprite.setGrey(true); }},
        {"text", [](Scenery& s, auto&) { s.label.setText("Silver"); }},
        {"text colour", [](Scenery& s, auto&) { s.label.setTextColor(kRed); }},
        {"font size", [](Scenery& s, auto&) { s.label.setFontSize(20); }},
        {"bold", [](Scenery& s, auto&) { s.label.setBold(true); }},
        {"box", [](Scenery& s, auto&) { s.label.setBox({80, 40}); }},
        {"align", [](Scenery& s, auto&) { s.label.setBox({80, 40}), s.label.setAlign(Align::Right); }},
        {"narrower", [](Scenery& s, auto&) { s.label.setMaxWidth(10); }},
        {"percent", [](Scenery& s, auto&) { s.bar.setPercent(50); }},
        {"slice picture", [](Scenery& s, auto& other) { s.slice.setPicture(other); }},
        {"corner", [](Scenery& s, auto&) { s.slice.setSize({80, 80}), s.slice.setCorner({2, 2}); }},
        {"fill", [](Scenery& s, auto&) { s.fill.setFill(kRed); }},
        {"disabled", [](Scenery& s, auto&) { s.button.setEnabled(false); }},
        {"item's picture", [](Scenery& s, auto& other) { s.item.setPicture(MenuItem::State::Normal, other); }},
        {"typed", [](Scenery& s, auto&) { s.field.setText("Vulpa"); }},
        {"typed as the placeholder", [](Scenery& s, auto&) { s.field.setText("name"); }},
    });
    // These are called just once, since the same call again need not be without effect: "added"
    // would add a second sprite, and "swapped" would swap the two back.
    const auto others = std::to_array<std::pair<const char*, Change>>({
        {"outline", [](Scenery& s, auto&) { s.label.setOutline(kRed, 2); }},
        {"shadow",
         [](Scenery& s, auto&) {
             s.label.setShadow(kRed, {2, -2});
         }},
        {"added", [](Scenery& s, auto& other) { s.group.emplaceChild<Sprite>(other); }},
        {"removed", [](Scenery& s, auto&) { s.behind.removeFromParent(); }},
        {"swapped", [](Scenery& s, auto&) { s.group.swapChildren(s.sprite, s.behind); }},
        {"children removed", [](Scenery& s, auto&) { s.group.removeAllChildren(); }},
        {"sliced", [](Scenery& s, auto&) { s.item.setSliced(true); }},
        {"pressed", [](Scenery& s, auto&) { touches::begin(s.button.worldPosition() + Vec2(0, 5)); }},
        {"scene replaced", [](Scenery&, auto&) { scenes::replace(make<Scene>()), loop::advance(0); }},
    });
    const auto counts = [&](const char* name, Change change, bool again) {
        Scenery scenery = build();
        // The comma operator drops the first list and keeps the second. Whatever a new scene's
        // first walk still sets off is thus over before the counter is read, and is not taken for
        // the effect of the change.
        const DrawList before = (stage.runtime().walk(), stage.runtime().walk());
        const std::uint64_t changes = Node::changeCount();
        change(scenery, other);
        // Both have to hold: the counter tells a window to draw, and the differing lists prove
        // that there was something new to draw.
        EXPECT_NE(Node::changeCount(), changes) << name;
        EXPECT_NE(firstDifference(before, stage.runtime().walk()), "") << name;
        if (again) {
            // The walk lets the first change take full effect, so that only the repeated call can
            // move the counter after it has been read.
            stage.runtime().walk();
            const std::uint64_t changed = Node::changeCount();
            change(scenery, other);
            EXPECT_EQ(Node::changeCount(), changed) << name << " again";
        }
        // "pressed" leaves a touch down, and the next scene has to start without a touch and
        // without these nodes.
        touches::cancel();
        stage.scene().removeAllChildren();
    };
    for (const auto& [name, change] : setters)
        counts(name, change, true);
    for (const auto& [name, change] : others)
        counts(name, change, false);
}

TEST_F(Drawing, WhatChangesOverTimeCountsInEachFrameThatItDoes)
{
    // A particle's life, a press easing in, a tile fade between scenes and a text that stops zooming draw
    // otherwise in frames in which no setter is called from outside.
    // As a window does: a frame that counted no change since the last walk began is not walked, so it must walk alike.
    const auto settles = [this](const char* what) {
        // Read before the walk and not after it, because a walk may itself change something. Such
        // a change then counts as new in the next frame, which is therefore walked again.
        std::uint64_t walkedAt = Node::changeCount();
        DrawList last = stage.runtime().walk();
        // Six hundred frames are a limit, so that something that never comes to rest fails the
        // test instead of hanging it.
        for (int frame = 0; frame < 600; ++frame) {
            stage.step();
            const std::uint64_t changes = Node::changeCount();
            DrawList walked = stage.runtime().walk();
            // The first frame without a new count ends the check. A window would skip this frame,
            // so its list must equal the last one walked.
            if (changes == walkedAt) {
                EXPECT_EQ(firstDifference(last, walked), "") << what << " in frame " << frame;
                return;
            }
            last = std::move(walked);
            walkedAt = changes;
        }
        ADD_FAILURE() << what << " never stands still";
    };
    ParticleEmitter& emitter = addInMiddle<ParticleEmitter>(marked());
    stage.wait(0.2f);
    emitter.stop();
    settles("particles");
    // This shows that the scene came to rest because the particles were gone, not in some earlier
    // frame in which they stood still.
    EXPECT_EQ(emitter.particleCount(), 0u);

    Label& label = addInMiddle<Label>("Gold", 14);
    label.run(act::scaleTo(0.3f, 1.4f));
    settles("zoom");
    // The zoom must have reached its end before the scene counted as still.
    EXPECT_EQ(label.scale(), Vec2(1.4f, 1.4f));

    scenes::replace(make<Scene>(), {.seconds = 0.5f});
    settles("fade");
    // Likewise, the still frame has to come after the fade and not in the middle of it.
    EXPECT_FALSE(scenes::isInTransition());
}

TEST_F(Drawing, HoleTakesTheShapeOfAPicture)
{
    // Only the upper left of the shape's four pixels is solid, so only that quarter of the target
    // area may become a hole.
    Bitmap shape(2, 2);
    shape.set(0, 0, kRed);
    const Color dim = color::Black.withAlpha(180);
    // The area is in points, counted from the bottom: x 70 to 110 and y 0 to 40 are the bitmap's
    // rows 60 to 100, and its right end lies beyond the sheet. The solid quarter covers columns 70
    // to 90 and rows 60 to 80. So (72, 62) is cleared, (72, 98) lies under a clear part of the
    // shape, and (68, 62) is left of the area.
    const RefPtr<Picture> sheet = pictures::withHole({100, 100}, dim, Picture(std::move(shape)), {{70, 0}, {40, 40}});
    EXPECT_LE(sheet->bitmap().at(72, 62).a, 2);
    EXPECT_EQ(sheet->bitmap().at(72, 98), dim);
    EXPECT_EQ(sheet->bitmap().at(68, 62), dim);
}

TEST_F(Drawing, APictureReadsBackAsItWasSaved)
{
    Bitmap saved(7, 3);
    for (int y = 0; y < saved.height(); ++y) {
        // The colours stay within 8 bits, up to 222, 180 and 200. Apart from the first column the
        // pixels are translucent, with an alpha from 40 to 242, so a loss of colour through the
        // alpha would be seen.
        for (int x = 0; x < saved.width(); ++x)
            saved.set(x, y,
                      Color{std::uint8_t(37 * x), std::uint8_t(90 * y), std::uint8_t(200 - 20 * x),
                            std::uint8_t(x == 0 ? 255 : 40 * x + y)});
    }
    store("saved.png", saved);
    const Bitmap read = Bitmap::decode(*files::read("saved.png"));
    ASSERT_EQ(read.width(), 7);
    ASSERT_EQ(read.height(), 3);
    for (int y = 0; y < saved.height(); ++y) {
        for (int x = 0; x < saved.width(); ++x)
            EXPECT_EQ(read.at(x, y), saved.at(x, y)) << x << "," << y;
    }
}

TEST_F(Drawing, APartKeptAtItsSizeHasTheVeryPixelsOfThePicture)
{
    Bitmap whole(6, 5);
    // Pixel i has the colour (i, 2i, 3i) and the alpha 8i, so no two pixels are alike. The part's
    // first pixel comes from (2, 1), where i is 8: the colour (8, 16, 24) with the alpha 64.
    for (int i = 0; i < 30; ++i)
        whole.set(i % 6, i / 6, Color::hex(0x10203 * std::uint32_t(i)).withAlpha(std::uint8_t(8 * i)));
    const Bitmap part = whole.scaled({2, 1, 3, 4}, 3, 4);
    ASSERT_EQ(part.area(), PixelRect(0, 0, 3, 4));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(part.at(x, y), whole.at(x + 2, y + 1)) << x << "," << y;
    }
}

TEST_F(Drawing, APictureInAnotherFormatReadsToo)
{
    // Two pixels, red and blue, of a Windows bitmap.
    const std::string bitmap = "BM\x3e\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\2\0\0\0\1\0\0\0\1\0\x18\0\0\0\0\0\x08\0\0\0"s
                               "\x13\x0b\0\0\x13\x0b\0\0\0\0\0\0\0\0\0\0"s
                               "\0\0\xff\xff\0\0\0\0"s;
    // No name is passed, so the format has to be recognised from the bytes alone.
    const Bitmap read = Bitmap::decode(bitmap);
    ASSERT_EQ(read.width(), 2);
    EXPECT_EQ(read.at(0, 0), kRed);
    EXPECT_EQ(read.at(1, 0), Color::hex(0x0000ff));
}

TEST_F(Drawing, MissingOrDamagedPictureLeavesTheSpriteAsItWas)
{
    // The name ends in .jpg but savePng writes the content, so reading must go by the content as
    // well.
    store("card.jpg", Bitmap(8, 6, kRed));
    files::write(stage.userFolder() + "cut.png", files::read("card.jpg")->substr(0, 40));
    Sprite& sprite = addInMiddle<Sprite>("card.jpg");

    // Here a missing picture is an ordinary answer: find reports no error, so none is announced.
    // The two calls of setPicture below do report one, and each has to be announced before it
    // happens.
    EXPECT_FALSE(pictures::find("optional.png"));
    stage.expectError("absent.png");
    stage.expectError("cut.png");
    EXPECT_FALSE(sprite.setPicture("absent.png"));
    EXPECT_FALSE(sprite.setPicture("cut.png"));
    // Still the size of card.jpg, so neither failure has taken the old picture away.
    EXPECT_EQ(sprite.size(), Size(8, 6));
}

TEST_F(Drawing, APictureDecodedAheadIsUsedOnlyIfItsNameStillFindsThatFileAndItDecoded)
{
    store("ahead.png", Bitmap(6, 4, kRed));
    store("patched.png", Bitmap(6, 4, kRed));
    store("cut.png", Bitmap(60, 40, kRed));
    const std::string whole = *files::read("cut.png");
    // Half of the file is cut off, which leaves the beginning in order.
    files::write(stage.userFolder() + "cut.png", whole.substr(0, whole.size() / 2));
    // All three names are looked up while the user folder is the only search path. The absent one
    // has to be passed over without an error.
    pictures::decodeAhead({"ahead.png", "patched.png", "absent.png"});
    // A folder put in front of the others since has its own copy of one of them.
    const std::string patches = stage.userFolder() + "patches/";
    // The copy differs in size and colour, so the checks can tell which of the two files was used.
    ASSERT_TRUE(files::makeFolder(patches) && Bitmap(3, 2, kBlue).savePng(patches + "patched.png"));
    // From here on patched.png leads to another file than the one decoded ahead, and the decoded
    // picture must not be used for it. ahead.png still leads to the same file.
    files::setSearchPaths({patches, stage.userFolder()});

    const RefPtr<Picture> ahead = pictures::get("ahead.png");
    const RefPtr<Picture> patched = pictures::get("patched.png");
    ASSERT_TRUE(ahead && patched);
    EXPECT_EQ(ahead->size(), Size(6, 4));
    EXPECT_EQ(ahead->bitmap().at(5, 3), kRed);
    EXPECT_EQ(patched->size(), Size(3, 2));
    EXPECT_EQ(patched->bitmap().at(0, 0), kBlue);

    // Its header is whole, so only the decoding finds the damage.
    pictures::decodeAhead({"cut.png"});
    // The error belongs to the call of get that wants the picture, so it is announced between
    // decoding ahead and getting.
    stage.expectError("cut.png");
    EXPECT_FALSE(pictures::get("cut.png"));
}

TEST_F(Drawing, DroppingKeepsWhatIsShownOrInASheet)
{
    for (const char* name : {"shown.png", "listed.png", "idle.png"})
        store(name, Bitmap(4, 4));
    // This picture has over 13 million pixels, 50 MiB at four bytes each. It is loaded ahead of
    // each check for what has been dropped.
    store("vast.png", Bitmap(4096, 3200));
    files::write(stage.userFolder() + "sheet.plist", "listed.png\n");
    pictures::addSheet("sheet.plist");
    // The id tells whether a picture was kept: one that is loaded anew has another id. The
    // reference is released as soon as the id is read, so asking does not keep a picture in use.
    const auto idOf = [](const char* name) { return pictures::get(name)->id(); };
    // The sprite holds its picture for the rest of the test, which is what makes it a shown one.
    const auto shown = addInMiddle<Sprite>("shown.png").picture()->id();
    const auto listed = idOf("listed.png");
    const auto idle = idOf("idle.png");

    idOf("vast.png");
    pictures::dropUnused();
    EXPECT_EQ(idOf("shown.png"), shown);
    EXPECT_EQ(idOf("listed.png"), listed);
    EXPECT_NE(idOf("idle.png"), idle);

    // Without the sheet nothing protects listed.png any longer, and it goes although dropUnused is
    // not called again.
    pictures::removeSheet("sheet.plist");
    idOf("vast.png");
    EXPECT_NE(idOf("listed.png"), listed);
}

TEST_F(Drawing, ADroppedPictureComesBackFromMemoryPixelForPixel)
{
    Bitmap saved(37, 23);
    for (int y = 0; y < saved.height(); ++y) {
        // The alpha runs from 0 at the first pixel up to 234, so many pixels are nearly clear.
        // Their colours must survive too, and those are the easiest to lose when pixels are stored
        // in another form.
        for (int x = 0; x < saved.width(); ++x)
            saved.set(x, y, {std::uint8_t(x * 7), std::uint8_t(y * 11), std::uint8_t(x * y), std::uint8_t(x + y * 9)});
    }
    store("faint.png", saved);
    store("vast.png", Bitmap(4096, 3200));
    RefPtr<Picture> first = pictures::get("faint.png");
    // The pixels are copied, because the picture they belong to is given up before the comparison.
    const std::vector<std::uint32_t> pixels(pixels::of(first->bitmap()).begin(), pixels::of(first->bitmap()).end());
    const auto firstId = first->id();
    // With the last outside reference gone, the picture counts as unused.
    first = nullptr;

    pictures::get("vast.png");
    pictures::dropUnused();
    // With its file removed, the picture can only come back from memory.
    files::remove(stage.userFolder() + "faint.png");
    const RefPtr<Picture> again = pictures::get("faint.png");
    ASSERT_TRUE(again);
    // Another id proves that the picture was really dropped and made again; had it merely been
    // kept, the comparison of the pixels would show nothing.
    EXPECT_NE(again->id(), firstId);
    EXPECT_TRUE(std::ranges::equal(pixels::of(again->bitmap()), pixels));
}

TEST_F(Drawing, BitmapLabelLeavesOutWhatItsFontLacks)
{
    store("one.png", Bitmap(10, 20, kRed));
    store("gap.png", Bitmap(4, 1));
    // Each line gives a character, a space and a picture's name, so the second line is for the
    // space character.
    files::write(stage.userFolder() + "digits.fnt", "1 one.png\n  gap.png\n万 one.png\n");
    addInMiddle<BitmapLabel>("digits.fnt", "1 ?万");
    // The question mark has no picture and takes no room: the widths are 10 + 4 + 10 = 24. Centred
    // on 50 that is x = 38 to 62, and 20 rows are y = 40 to 60. The clear gap lies inside the box
    // and leaves its width as it is.
    EXPECT_EQ(inkOf(capture()), PixelRect(38, 40, 24, 20));
}

TEST_F(Drawing, StoppedEmitterRunsDryAndRestarts)
{
    ParticleEmitter& emitter = addInMiddle<ParticleEmitter>(marked());
    stage.wait(0.5f);
    // Stopping ends only the making of new particles; those in the air live on, as the ink in the
    // next line shows.
    emitter.stop();
    EXPECT_FALSE(inkOf(capture()).isEmpty());
    stage.wait(1.5f);
    EXPECT_EQ(emitter.particleCount(), 0u);
    emitter.restart();
    stage.wait(0.5f);
    // About ten in half a second means 20 new ones a second, with none of the old ones left over.
    EXPECT_NEAR(emitter.particleCount(), 10, 1);
}

TEST(Viewport, LetterboxesAndMapsThePointerBack)
{
    // The height decides the scale: 480 / 960 = 0.5 is less than 1000 / 640. The picture is then
    // 320 wide, which leaves (1000 - 320) / 2 = 340 on each side.
    const Viewport viewport = Viewport::fit({640, 960}, {1000, 480});
    EXPECT_EQ(viewport.area, PixelRect(340, 0, 320, 480));
    // The pointer is 10 pixels into the area, which is 20 points, and 20 pixels below its top,
    // which is 40 points. Points count from the bottom, so y is 960 - 40 = 920.
    EXPECT_EQ(viewport.toPoints({350, 20}), Vec2(20, 920));
}

TEST(Runtime, PictureOutlivesItAndShowsInTheNext)
{
    const RefPtr<Picture> picture = marked();
    // The picture is shown by two runtimes in turn, so nothing that the first one made for drawing
    // it may be used by the second.
    for (int round = 0; round < 2; ++round) {
        Stage stage({40, 40});
        stage.add<Sprite>(picture).setPosition({20, 20});
        EXPECT_TRUE(isNear(stage.runtime().capture().at(5, 5), kRed));
    }
}

/// A surface of the output's format with a different pixel in every place.
std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> noise(std::uint32_t format, int width, int height)
{
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), SDL_FreeSurface);
    // The seed is fixed, so two calls with the same arguments give equal surfaces. The comparisons
    // rest on this: one surface goes to the engine, its twin to SDL, and pixels that neither may
    // touch still agree.
    std::minstd_rand random(11);
    auto* pixel = static_cast<std::uint32_t*>(surface->pixels);
    for (int i = 0; i < width * height; ++i)
        pixel[i] = std::uint32_t(random()) ^ std::uint32_t(random()) << 16;
    return surface;
}

std::vector<std::uint32_t> pixelsOf(const SDL_Surface* surface)
{
    // Reads the rows as one run, which needs surfaces of 32 bits a pixel without padding between
    // the rows.
    const auto* pixel = static_cast<const std::uint32_t*>(surface->pixels);
    return {pixel, pixel + std::size_t(surface->w) * surface->h};
}

TEST(Pixels, ATranslucentFillGivesTheVeryPixelsOfSdls)
{
    for (const std::uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        // The alphas reach from 1 to 254, the two ends where rounding goes wrong most easily.
        for (const Color color : {Color{200, 10, 90, 1}, Color{0, 255, 128, 64}, Color{255, 255, 255, 153},
                                  Color{7, 77, 177, 254}, color::Black.withAlpha(120)}) {
            const auto ours = noise(format, 300, 200);
            const auto sdls = noise(format, 300, 200);
            // The part sticks out on the left and at the bottom. Of the 300 by 200 surface only x
            // 0 to 230 and y 30 to 200 may change.
            const PixelRect part{-20, 30, 250, 400};
            ASSERT_TRUE(pixels::cover(ours.get(), part, color));

            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdls.get());
            const SDL_Rect rect{part.x, part.y, part.width, part.height};
            // A renderer draws without blending unless told otherwise, and would then just
            // overwrite the pixels.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
            SDL_RenderFillRect(renderer, &rect);
            // A renderer queues its work, so the surface is only sure to hold the fill after the
            // flush.
            SDL_RenderFlush(renderer);
            SDL_DestroyRenderer(renderer);
            EXPECT_EQ(pixelsOf(ours.get()), pixelsOf(sdls.get())) << format << " " << int(color.a);
        }
    }
}

TEST(Pixels, APictureBlendedByItsAlphaGivesThePixelsOfSdlsBlit)
{
    // Every alpha against many colours, and rows that are clear on the left and solid on the right, in a picture
    // larger than the part that is drawn.
    Bitmap picture(256, 70);
    std::minstd_rand random(5);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The sum wraps at 256, and a row is 256 pixels wide, so from row 20 on each row holds
            // every alpha exactly once, shifted by 37 from row to row.
            const auto alpha = std::uint8_t(y < 20 ? (x < 100 ? 0 : 255) : x + 37 * y);
            picture.set(x, y, Color::hex(random()).withAlpha(alpha));
        }
    }
    // Three rows are left out at the top and seven at the bottom, so a routine that ignored the
    // part would be noticed.
    const PixelRect part{0, 3, 256, 60};
    // Faded, and tinted too, as a copy tinted by `multiply` would be blended.
    for (const auto& [format, tint] :
         {std::pair{SDL_PIXELFORMAT_ARGB8888, color::White}, std::pair{SDL_PIXELFORMAT_RGB888, color::White},
          std::pair{SDL_PIXELFORMAT_ARGB8888, color::White.withAlpha(97)},
          std::pair{SDL_PIXELFORMAT_RGB888, Color{250, 120, 3, 201}}}) {
        const auto ours = noise(format, 240, 80);
        const auto sdls = noise(format, 240, 80);
        const PixelRect clip{10, 0, 200, 50};
        // The clip and the place leave columns 10 to 209 and rows 7 to 49. As the part starts at
        // row 3 and is placed at (-5, 7), the pixel at (10, 7) shows (15, 3) of the picture.
        ASSERT_TRUE(pixels::blend(picture, part, ours.get(), -5, 7, clip, tint));

        // Scaling to the same size makes a copy, so that the tint does not get into the picture
        // that the next round uses.
        Bitmap tinted = picture.scaled(picture.area(), picture.width(), picture.height());
        pixels::multiply(tinted, tint);
        SDL_Rect from{part.x, part.y, part.width, part.height};
        SDL_Rect to{-5, 7, part.width, part.height};
        const SDL_Rect sdlClip{clip.x, clip.y, clip.width, clip.height};
        SDL_SetClipRect(sdls.get(), &sdlClip);
        // Blending is set on the source, as SDL takes the mode of a blit from there.
        SDL_SetSurfaceBlendMode(tinted.surface(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(tinted.surface(), &from, sdls.get(), &to);

        // SDL's blit rounds by the processor it runs on: here the same, elsewhere at most a step apart where the
        // picture is neither clear nor solid.
        const std::vector<std::uint32_t> expected = pixelsOf(sdls.get());
        const std::vector<std::uint32_t> got = pixelsOf(ours.get());
        for (int y = 0; y < sdls->h; ++y) {
            for (int x = 0; x < sdls->w; ++x) {
                const std::size_t i = std::size_t(y) * sdls->w + x;
                const std::uint8_t alpha = tinted.at(x + 5 + part.x, y - 7 + part.y).a;
                // Three conditions allow a step of difference: the pixel is inside the clip, not
                // above the first drawn row, and its tinted alpha is neither 0 nor 255. Everywhere
                // else the pixels must be equal.
                const bool isBetween =
                    clip.intersection({x, y, 1, 1}) == PixelRect{x, y, 1, 1} && y >= 7 && alpha > 0 && alpha < 255;
                int apart = 0;
                // The shifts 0, 8 and 16 cover the three colours; the top byte is not compared.
                for (int shift = 0; shift < 24; shift += 8)
                    apart = std::max(apart, std::abs(int(got[i] >> shift & 0xff) - int(expected[i] >> shift & 0xff)));
                ASSERT_LE(apart, isBetween ? 1 : 0) << format << " at " << x << "," << y;
            }
        }
        // The part would end at column 260 of a picture 256 wide. It has to be refused, not cut to
        // fit.
        EXPECT_FALSE(pixels::blend(picture, {200, 0, 60, 10}, ours.get(), 0, 0, clip)) << "a part outside the picture";
    }
}

TEST(Pixels, APictureAddedGivesThePixelsOfSdlsAdditiveBlit)
{
    // Clear runs, solid runs and every alpha between, in a picture larger than the part that is drawn.
    Bitmap picture(256, 70);
    std::minstd_rand random(7);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const auto alpha = std::uint8_t(y < 20 ? (x < 100 ? 0 : 255) : x + 37 * y);
            picture.set(x, y, Color::hex(random()).withAlpha(alpha));
        }
    }
    // An odd width from an odd column, and below a clip of odd width, so that work done on several
    // pixels at a time has some left over.
    const PixelRect part{3, 3, 251, 60};
    for (const std::uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (const Color tint : {color::White, Color{255, 215, 106, 255}, Color{250, 120, 3, 131}}) {
            // Both surfaces are made anew in each round, as adding to the result of the round
            // before would soon leave many channels at 255.
            const auto ours = noise(format, 240, 80);
            const auto sdls = noise(format, 240, 80);
            const PixelRect clip{10, 0, 201, 50};
            ASSERT_TRUE(pixels::add(picture, part, ours.get(), -5, 7, clip, tint));

            SDL_Rect from{part.x, part.y, part.width, part.height};
            SDL_Rect to{-5, 7, part.width, part.height};
            const SDL_Rect sdlClip{clip.x, clip.y, clip.width, clip.height};
            SDL_SetClipRect(sdls.get(), &sdlClip);
            // Unlike the test above, the tint is given to SDL as settings of the picture's surface
            // and not multiplied into a copy.
            SDL_SetSurfaceBlendMode(picture.surface(), SDL_BLENDMODE_ADD);
            SDL_SetSurfaceColorMod(picture.surface(), tint.r, tint.g, tint.b);
            SDL_SetSurfaceAlphaMod(picture.surface(), tint.a);
            SDL_BlitSurface(picture.surface(), &from, sdls.get(), &to);
            // The settings stay with the surface, and the picture serves the next rounds as well,
            // so they are put back to plain blending.
            SDL_SetSurfaceBlendMode(picture.surface(), SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceColorMod(picture.surface(), 255, 255, 255);
            SDL_SetSurfaceAlphaMod(picture.surface(), 255);

            // The alpha byte of a pixel without alpha means nothing.
            const std::uint32_t meant = format == SDL_PIXELFORMAT_ARGB8888 ? ~0u : 0x00ffffffu;
            const std::vector<std::uint32_t> expected = pixelsOf(sdls.get());
            const std::vector<std::uint32_t> got = pixelsOf(ours.get());
            int differ = 0;
            // Here no step of difference is allowed: a pixel counts as soon as one bit that has a
            // meaning differs.
            for (std::size_t i = 0; i < got.size(); ++i)
                differ += ((got[i] ^ expected[i]) & meant) != 0;
            EXPECT_EQ(differ, 0) << format << " tinted " << std::bit_cast<std::uint32_t>(tint);
        }
    }
    Bitmap scratch(10, 10);
    // The reason must be the part alone, which ends at column 260 of 256.
    EXPECT_FALSE(pixels::add(picture, {200, 0, 60, 10}, scratch.surface(), 0, 0, scratch.area()))
        << "a part outside the picture";
}

TEST(Pixels, APictureTurnedGivesThePixelsOfSdlsTurn)
{
    struct Case {
        double degrees;
        int width;
        int height;
        Color tint;
        bool isAdded;
    };
    // Sizes even and odd, turns both ways and past a quarter, plain, tinted, faded and added.
    const Case cases[] = {{10, 40, 30, color::White, false},
                          {-47, 25, 61, color::White, false},
                          {5.1, 41, 33, Color{255, 215, 106, 255}, false},
                          {-3.7, 30, 9, color::White.withAlpha(78), false},
                          {123.4, 57, 43, Color{200, 100, 50, 232}, false},
                          {-170, 64, 64, color::White, true},
                          {0.8, 129, 137, Color{255, 120, 0, 200}, true},
                          {271, 20, 20, color::White, false}};
    std::minstd_rand random(9);
    Bitmap picture(200, 160);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Ten of every 40 rows have a clear run followed by a solid one, the others a random
            // alpha. Every case thus turns both long runs and single pixels.
            const auto alpha = std::uint8_t(y % 40 < 10 ? (x < 60 ? 0 : 255) : random());
            picture.set(x, y, Color::hex(random()).withAlpha(alpha));
        }
    }
    for (const std::uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (const Case& one : cases) {
            const PixelRect part{7, 5, one.width, one.height};
            // SDL gets a texture of the part alone, so that along its edges no neighbouring pixels
            // of the picture are mixed in.
            const Bitmap texture = picture.scaled(part, one.width, one.height);
            const PixelRect place{60, 45, one.width, one.height};
            // A clip that cuts through the turned picture.
            const PixelRect clip{70, 0, 200, 100};
            const auto ours = noise(format, 240, 200);
            const auto sdls = noise(format, 240, 200);
            // The place has the size of the part: turning does not scale.
            ASSERT_TRUE(pixels::turn(picture, part, ours.get(), {place, one.degrees, one.tint, one.isAdded}, clip));

            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdls.get());
            SDL_Texture* turned = SDL_CreateTextureFromSurface(renderer, texture.surface());
            // The engine's result is compared with smooth sampling; with the nearest pixel
            // instead, SDL's edges and insides would look different.
            SDL_SetTextureScaleMode(turned, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(turned, one.isAdded ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(turned, one.tint.r, one.tint.g, one.tint.b);
            SDL_SetTextureAlphaMod(turned, one.tint.a);
            const SDL_Rect sdlClip{clip.x, clip.y, clip.width, clip.height};
            SDL_RenderSetClipRect(renderer, &sdlClip);
            const SDL_Rect to{place.x, place.y, place.width, place.height};
            // Without a centre given, SDL turns around the middle of the target rectangle.
            SDL_RenderCopyEx(renderer, turned, nullptr, &to, one.degrees, nullptr, SDL_FLIP_NONE);
            // Has to come before the renderer goes and the surface is read, since the copy may
            // still be queued.
            SDL_RenderFlush(renderer);
            SDL_DestroyTexture(turned);
            SDL_DestroyRenderer(renderer);

            // SDL rounds the point that a pixel shows either way where it lies just half a 65536th of a pixel
            // between two, which may move a channel by a step; and the alpha byte of a pixel without alpha means
            // nothing.
            const std::uint32_t meant = format == SDL_PIXELFORMAT_ARGB8888 ? ~0u : 0x00ffffffu;
            const std::vector<std::uint32_t> expected = pixelsOf(sdls.get());
            const std::vector<std::uint32_t> got = pixelsOf(ours.get());
            int differ = 0;
            int apart = 0;
            for (std::size_t i = 0; i < got.size(); ++i) {
                const std::uint32_t difference = (got[i] ^ expected[i]) & meant;
                // Two things are measured: how many pixels differ at all, and by how much a
                // channel is off.
                differ += difference != 0;
                for (int shift = 0; difference && shift < 32; shift += 8)
                    apart = std::max(apart, std::abs(int(got[i] >> shift & 0xff) - int(expected[i] >> shift & 0xff)));
            }
            EXPECT_LE(apart, 1) << one.degrees << " in " << format;
            // One pixel in 200 may differ: 6 for the part of 40 by 30, and 1 for the one of 30 by
            // 9.
            EXPECT_LE(differ, one.width * one.height / 200) << one.degrees << " in " << format;
        }
    }
    Bitmap scratch(10, 10);
    // Each of these three calls breaks one condition and keeps the others, so the refusal can have
    // no other cause. Here the place has the picture's size, and only the turn of exactly 90
    // degrees is not taken on.
    EXPECT_FALSE(pixels::turn(picture, picture.area(), scratch.surface(), {{0, 0, 200, 160}, 90}, scratch.area()))
        << "a quarter turn";
    // The part is 20 wide and its place 21, so this would have to scale as well as turn.
    EXPECT_FALSE(pixels::turn(picture, {0, 0, 20, 20}, scratch.surface(), {{0, 0, 21, 20}, 30}, scratch.area()))
        << "a place of another size";
    // Columns 190 to 210 reach beyond the picture's 200.
    EXPECT_FALSE(pixels::turn(picture, {190, 0, 20, 20}, scratch.surface(), {{0, 0, 20, 20}, 30}, scratch.area()))
        << "a part outside the picture";
}

TEST(Stretching, PartsOfEvenRowsStretchToTheVeryPixelsOfSdlsStretch)
{
    struct Case {
        PixelRect part;
        int width;
        int height;
    };
    // Panels' middles, grown and shrunk by up to a half; a part of one column; a part as tall as it is shown.
    const Case cases[] = {{{32, 32, 32, 41}, 518, 768}, {{20, 20, 20, 20}, 502, 551}, {{24, 24, 24, 50}, 475, 30},
                          {{5, 9, 1, 30}, 40, 45},      {{3, 0, 9, 60}, 5, 60},       {{0, 0, 64, 80}, 40, 100}};
    std::minstd_rand random(3);
    Bitmap picture(64, 80);
    for (int y = 0; y < picture.height(); ++y) {
        // Noise everywhere, so that a stretch that reads beyond the part's edges brings in foreign
        // colours and fails.
        for (int x = 0; x < picture.width(); ++x)
            picture.set(x, y, Color::hex(random()).withAlpha(std::uint8_t(random())));
    }
    for (const Case& one : cases) {
        // A fresh copy for each case, because the loop below paints over the part.
        Bitmap even = picture.scaled(picture.area(), picture.width(), picture.height());
        for (int y = one.part.y; y < one.part.y + one.part.height; ++y) {
            // One colour fills a whole row of the part. Across such a row there is nothing to mix,
            // only between rows, and the result must still be exactly that of SDL's full stretch.
            const Color colour = Color::hex(random()).withAlpha(std::uint8_t(random()));
            for (int x = one.part.x; x < one.part.x + one.part.width; ++x)
                even.set(x, y, colour);
        }
        const Bitmap ours = even.scaled(one.part, one.width, one.height);
        Bitmap sdls(one.width, one.height);
        const SDL_Rect from{one.part.x, one.part.y, one.part.width, one.part.height};
        // Without a target rectangle SDL fills the whole bitmap, which has the same size as ours.
        // It returns 0 on success.
        ASSERT_EQ(SDL_SoftStretchLinear(even.surface(), &from, sdls.surface(), nullptr), 0) << SDL_GetError();
        // Checked on its own, so that a wrong size is reported as such and not as differing
        // pixels.
        EXPECT_EQ(pixels::of(ours).size(), pixels::of(sdls).size());
        EXPECT_TRUE(std::ranges::equal(pixels::of(ours), pixels::of(sdls))) << one.width << "x" << one.height;
    }
}

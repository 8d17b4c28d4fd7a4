/*
 * Reads layouts from markup and from files and checks the nodes, handler requests and errors that
 * come out. The fixture is itself the owner: reading a layout calls it back for member and handler
 * names, and the tests compare those calls or look up nodes by member. Errors are announced to the
 * stage before the code that raises them. The last two tests go through layouts of the package
 * instead of ones written here.
 */
#include "Engine/gfx/Label.h"
#include "Engine/gfx/ParticleEmitter.h"
#include "Engine/services/Files.h"
#include "Engine/ui/Button.h"
#include "Tests/Engine/layout/LayoutFixture.h"

#include <filesystem>

using namespace engine;
using testing::ElementsAre;

namespace {

class Layouts : public LayoutFixture {
protected:
    // Knows a single name; the empty handler it gives for others is what the reader reports as an
    // error. Each request is noted, found or not.
    TapHandler findTapHandler(std::string_view name) override
    {
        m_calls.emplace_back(name);
        if (name != "onGo")
            return {};
        return [this](Node& sender) { m_tapped = sender.tag(); };
    }

    // Returns the path without its extension, which readLayout accepts as well as the full name.
    std::string writeFile(const std::string& name, std::string_view bytes)
    {
        files::write(m_stage.userFolder() + name + ".ccbi", bytes);
        return m_stage.userFolder() + name;
    }

    int m_tapped = 0;
};

TEST_F(Layouts, OfferMembersAndAskForHandlersInFileOrder)
{
    show(R"(<layout screen="true">
              <node member="tutorial" z="5"><label member="caption" text="Hi"/></node>
              <button member="go" tap="onGo" tag="7" size="100 60"/>
              <node member="tutorial" tag="100000001" z="-5"/>
            </layout>)");

    // A node comes before its children, and its member name before its handler. The second
    // "tutorial" takes the place of the first in the map. Its tag is one that a float cannot hold
    // exactly, so tags must not pass through one.
    EXPECT_THAT(m_calls, ElementsAre("tutorial", "caption", "go", "onGo", "tutorial"));
    EXPECT_TRUE(as<Label>(&node("caption")) && as<Button>(&node("go")));
    EXPECT_EQ(node("tutorial").tag(), 100000001);
    m_stage.tap("onGo");
    EXPECT_EQ(m_tapped, 7);
}

TEST_F(Layouts, AnUnknownHandlerIsAnErrorOnlyForAnOwnerThatHandlesTaps)
{
    // Keeps the inherited findTapHandler, which makes it an owner that handles no taps, so the
    // unknown name raises no error.
    struct Holder final : LayoutOwner {
        bool bindMember(std::string_view, Node&) override { return true; }
    } holder;
    EXPECT_TRUE(readLayoutBytes(R"(<layout><item tap="onQuiet"/></layout>)", &holder).root);
    EXPECT_TRUE(readLayoutBytes(R"(<layout><item tap="onQuiet"/></layout>)").root);

    m_stage.expectError("onTypo");
    EXPECT_TRUE(show(R"(<layout><item tap="onTypo"/></layout>)").root);
}

TEST_F(Layouts, PlaceNodesOnAnyScreen)
{
    setScreenSize({640, 1136});
    show(R"(<layout screen="true">
              <node member="group"><node member="pinned" at="24 100%-138" anchor="top-left" size="50%-2*10 40"/></node>
              <node member="list" at="50% 110" anchor="bottom" size="608 100%-300" stretched="true"/>
              <layer member="page" size="100% 100%-200" stretched="true"/>
              <fill member="strip" anchor="top" size="100% 100"/>
            </layout>)");

    EXPECT_EQ(node("group").position(), Vec2{});
    // The group has no size, so its child counts from the screen: the top edge lies at 1136 - 138
    // = 998, 40 above 958, and the width is 320 - 20 = 300.
    EXPECT_EQ(node("pinned").worldBounds(), (Rect{{24, 958}, {300, 40}}));
    EXPECT_EQ(node("list").worldBounds(), (Rect{{16, 110}, {608, 660}}));
    EXPECT_EQ(node("page").worldBounds(), (Rect{{0, 100}, {640, 760}}));
    EXPECT_EQ(node("strip").worldBounds(), (Rect{{0, 1036}, {640, 100}}));
}

TEST_F(Layouts, RowsColumnsAndGridsPlaceTheirChildren)
{
    const std::string children = R"(<node member="a" size="40 20"/>
                                    <node member="b" size="10 5" scale="2" anchor="top-left"/>
                                    <node member="c" size="20 10" at="1 0"/>)";
    // Sizes count after scaling, so b takes 20 by 10, and c moves on by its own offset of 1. The
    // first row is 40 + 10 + 20 + 10 + 20 = 100 wide. In the row of fixed width each child is
    // centred in a third of the 300: b begins at 150 - 10 = 140. Grid cells are as large as the
    // largest child, 40 by 20, so the second column begins at 42.
    const struct {
        std::string kind, attributes;
        Size size;
        Vec2 a, b, c;
    } cases[] = {
        {"row", R"(gap="10")", {100, 20}, {0, 0}, {50, 5}, {81, 5}},
        {"row", R"(size="300 40" valign="top")", {300, 40}, {30, 20}, {140, 30}, {241, 30}},
        {"column", R"(gap="4" align="right")", {40, 48}, {0, 28}, {20, 14}, {21, 0}},
        {"grid", R"(columns="2" gap="2 6")", {82, 46}, {0, 26}, {52, 31}, {11, 5}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind + " " + each.attributes);
        show("<layout><" + each.kind + " member='all' " + each.attributes + ">" + children + "</" + each.kind +
             "></layout>");
        EXPECT_EQ(node("all").size(), each.size);
        EXPECT_EQ(node("a").bounds().origin, each.a);
        EXPECT_EQ(node("b").bounds().origin, each.b);
        EXPECT_EQ(node("c").bounds().origin, each.c);
    }
}

TEST_F(Layouts, AScrollViewHoldsItsChildrenInItsContentAndShowsTheTop)
{
    show(R"(<layout screen="true">
              <scroll member="view" size="400 200" content="100% 900">
                <rich text="First" anchor="top" size="100% 0"/>
                <label text="Last" anchor="bottom"/>
                <particles member="sparks" picture="ui/spark.png" burst="5" rate="0"/>
              </scroll>
            </layout>)");
    m_stage.step(2);

    EXPECT_EQ(node("view").worldBounds(), (Rect{{120, 380}, {400, 200}}));
    EXPECT_EQ(as<ParticleEmitter>(&node("sparks"))->particleCount(), 5u);
    // Only 200 of the 900 units are in view, so the text at the bottom stays out until it is
    // scrolled to.
    EXPECT_THAT(m_stage.texts(), ElementsAre("First"));
    m_stage.scrollTo("Last");
}

TEST_F(Layouts, AFileIsParsedOnceAndItsInstancesAreIndependent)
{
    const std::string path = writeFile("cell(2)", R"(<layout tag="1"/>)");
    const Layout first = readLayout(path);
    first.root->setTag(9);
    writeFile("cell(2)", "not read again");

    // The longer name must lead to the first parse, not to the new bytes. A tag of 1 shows that
    // instances come from the markup and not from the first root, whose tag is now 9.
    const Layout second = readLayout(path + ".ccbi");
    ASSERT_TRUE(second.root);
    EXPECT_EQ(second.root->tag(), 1);
    EXPECT_NE(second.animator, first.animator);
}

TEST_F(Layouts, AnEmbeddedLayoutSharesTheOwnerButNotTheTimelines)
{
    const std::string inner = writeFile("inner", R"(<layout member="inner"><timeline name="own"/></layout>)");
    const Layout outer = show("<layout><embed at='30 40' layout='" + inner + ".ccbi'/><node member='last'/></layout>");

    EXPECT_THAT(m_calls, ElementsAre("inner", "last"));
    EXPECT_EQ(node("inner").worldPosition(), Vec2(30, 40));
    EXPECT_FALSE(outer.animator->has("own"));

    m_stage.expectError("embeds itself");
    // The file names itself, so without this error the reading would never end.
    readLayout(writeFile("loop", "<layout><embed layout='" + m_stage.userFolder() + "loop.ccbi'/></layout>"));
}

TEST_F(Layouts, AMissingOrDamagedFileIsAnErrorAndNoRoot)
{
    m_stage.expectError("res/absent.ccbi");
    EXPECT_FALSE(readLayout("res/absent").root);

    m_stage.expectError("damaged");
    // These cover empty input, markup cut short, a wrong root, an unknown element and refused
    // attributes. None may leave a half-built root behind.
    for (const char* bytes :
         {"", "<layout><node", "<node/>", "<layout><what/></layout>", "<layout tap='onGo'/>", "<layout at='1/0 nan'/>",
          "<layout><grid columns='0'/></layout>", "<layout><animate scale=''/></layout>"})
        EXPECT_FALSE(readLayoutBytes(bytes, this).root) << bytes;
}

TEST(PackedLayouts, AllLoadAndPlayWithoutErrors)
{
    Stage stage;
    for (const auto& file : std::filesystem::recursive_directory_iterator(files::packagePath() + "res")) {
        if (file.path().extension() != ".ccbi")
            continue;
        SCOPED_TRACE(file.path());
        // No owner is given, so handler names raise no errors here.
        const Layout layout = readLayout(file.path().string());
        ASSERT_TRUE(layout.root);
        stage.scene().addChild(layout.root);
        stage.step(2);
        layout.root->removeFromParent();
    }
}

TEST(PackedLayouts, TheGalleryShowsTheTheme)
{
    Stage stage;
    stage.scene().addChild(readLayout("res/theme_gallery").root);
    stage.expectText("主题");
    stage.tap("onHelpClicked");
    stage.shot("theme");
}

} // namespace

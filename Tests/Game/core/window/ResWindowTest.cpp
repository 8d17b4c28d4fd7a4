/*
 * Builds windows from small layouts written to the user folder, then taps named items or screen
 * points and checks what the window, or a layer beneath it, received. One probe window counts its
 * refreshes; the other binds members and handlers by name and logs its taps. Blocking is judged
 * through a swallowing floor laid under everything for a single tap. The header tests push windows
 * over a bare main scene and watch the role header as they close. Windows that are read after
 * closing are held in a RefPtr, so they outlive their removal from the scene.
 */
#include "Engine/services/Files.h"
#include "Game/core/window/QOR_CustomWindow.h"
#include "Game/core/window/QOR_FunctionAblity.h"
#include "Game/core/window/QOR_LayerRectTutorialUnTouchable.h"
#include "Game/core/window/QOR_LayerTutorialUnTouchable.h"
#include "Tests/Game/core/window/WindowTest.h"

namespace {

using testing::ElementsAre;

struct Plain : QOR_FunctionAblity {
    using QOR_FunctionAblity::QOR_FunctionAblity;
    void onResetWnd() override { ++refreshes; }

    int refreshes = 0;
};

struct Bound : QOR_ResWindow {
    explicit Bound(std::string path) : QOR_ResWindow(std::move(path))
    {
        QOR_BIND(m_pTitle, m_pIcon);
        // A layout without this member raises no error, unlike the two names bound on the line
        // before; the pointer just stays null.
        QOR_BIND_OPTIONAL(m_pHint);
        // The placeholder counts from 1, so m_pStar1 lands in stars[0] and m_pStar2 in stars[1].
        bindMembers("m_pStar{}", stars);
        bindSize();
        QOR_TAP(onPlain, onTagged);
        bindClose("onClose");
    }
    void onPlain() { taps.push_back(0); }
    void onTagged(Node& sender) { taps.push_back(sender.tag()); }

    RefPtr<Label> m_pTitle;
    RefPtr<Sprite> m_pIcon;
    RefPtr<Label> m_pHint;
    std::array<RefPtr<Node>, 2> stars;
    std::vector<int> taps;
};

class Windows : public WindowTest {
protected:
    std::string layout(std::string_view elements = {})
    {
        // The counter gives each call its own file, so a second layout in the same test does not
        // overwrite the first.
        const std::string path = fmt::format("{}{}.ccbi", userFolder(), ++m_layouts);
        engine::files::write(path, fmt::format(R"(<layout screen="true">{}</layout>)", elements));
        return path;
    }

private:
    int m_layouts = 0;
};

TEST_F(Windows, BindMembersAndTapsByName)
{
    const RefPtr<Bound> window = &add<Bound>(layout(R"(
        <node member="m_pNodeSize" size="200 80"/>
        <label member="m_pTitle" text="Mail"/> <sprite member="m_pIcon"/>
        <node member="m_pStar2" tag="2"/> <node member="m_pStar1" tag="1"/>
        <item tap="onPlain" at="100 100" size="60 60"/>
        <button tap="onTagged" tag="7" at="200 100" size="60 60"/>
        <item tap="onClose" at="300 100" size="60 60"/>)"));
    EXPECT_EQ(window->m_pTitle->text(), "Mail");
    EXPECT_TRUE(window->m_pIcon && !window->m_pHint);
    // The layout lists star 2 before star 1, so 1 * 10 + 2 = 12 holds only if the array is filled
    // by name and not by order of appearance.
    EXPECT_EQ(window->stars[0]->tag() * 10 + window->stars[1]->tag(), 12);
    EXPECT_EQ(window->size(), Size(200, 80));

    // Logs 99 if the window has already left its parent when the callback runs and -1 if it has
    // not, which pins the order of removal and callback.
    window->setDialogCloseCallBack([&] { window->taps.push_back(window->parent() ? -1 : 99); });
    for (const char* handler : {"onPlain", "onTagged", "onClose"})
        tap(handler);
    EXPECT_THAT(window->taps, ElementsAre(0, 7, 99));
}

TEST_F(Windows, ReportWhatTheLayoutLacks)
{
    // The errors are announced before the windows are built, because building them is what raises
    // them. A sprite under a label's name is reported twice, as the wrong kind and then as
    // missing.
    for (const char* problem :
         {"m_pIcon is missing", "m_pTitle is of the wrong kind", "m_pTitle is missing", "nowhere"})
        expectError(problem);
    // Missing members still give a usable window with null pointers, while a layout file that
    // cannot be found gives no window at all.
    const auto window = make<Bound>(layout(R"(
        <node member="m_pNodeSize"/> <sprite member="m_pTitle"/> <node member="m_pStar1"/> <node member="m_pStar2"/>)"));
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->m_pTitle || window->m_pIcon);
    EXPECT_FALSE(make<Plain>("res/nowhere.ccbi"));
}

TEST_F(Windows, EachModalKindBlocksItsPartOfTheScreen)
{
    // Each string holds one mark per height tapped below, from the bottom up, with x for a blocked
    // touch.
    const std::pair<Modal, std::string> kinds[] = {{Modal::None, "....."},
                                                   {Modal::FullScreen, "xxxxx"},
                                                   {Modal::AboveMenu, ".xxxx"},
                                                   {Modal::BetweenBars, ".xxx."},
                                                   {Modal::TapOutsideCloses, "xxxxx"}};
    for (const auto& [modal, expected] : kinds) {
        const RefPtr<Plain> window = &add<Plain>(layout(), modal);
        std::string blocked;
        // The heights straddle both borders: 100 and 860 are still blocked by the kind that sits
        // between the bars, 99 and 861 are not. The last kind has no frame in this layout, so a
        // tap does not close it; otherwise the later marks would be dots.
        for (const float y : {99.f, 100.f, 480.f, 860.f, 861.f})
            blocked += passes({320, y}) ? '.' : 'x';
        EXPECT_EQ(blocked, expected) << int(modal);
        window->popWindow();
    }
}

TEST_F(Windows, ATapOutsideAVisibleFrameCloses)
{
    const std::string framed = layout(R"(<node member="m_pNodeDialogSize" tag="3" size="200 200"/>)");
    const RefPtr<Plain> window = &add<Plain>(framed, Modal::TapOutsideCloses);
    Node& frame = *window->root()->childByTag(3);
    // Neither tap may close the window: the first falls inside the frame, the second outside a
    // frame that is hidden at that moment.
    tapAt({320, 480});
    frame.setVisible(false);
    tapAt({20, 20});
    EXPECT_TRUE(window->parent());

    frame.setVisible(true);
    // The tap that closes the window is still swallowed by it and does not reach what lies below.
    EXPECT_FALSE(passes({20, 20}));
    EXPECT_FALSE(window->parent());
}

TEST_F(Windows, TutorialHolesPassOnlyTheTouchesInsideThem)
{
    auto& round = add<QOR_LayerTutorialUnTouchable>(Size(10, 10));
    round.setCenter({100, 100});
    // With no radius set there is no hole, so even the centre is blocked.
    EXPECT_FALSE(passes({100, 100}));
    round.setRadius(50);
    // Offsets 30 and 39 give 900 + 1521 = 2421, inside 50 squared = 2500. Offsets 30 and 40 give
    // exactly 2500, so the rim itself blocks.
    EXPECT_TRUE(passes({130, 139}));
    EXPECT_FALSE(passes({130, 140}) || passes({600, 900}));
    round.removeFromParent();

    add<QOR_LayerRectTutorialUnTouchable>().setCenter({100, 100});
    // Here the point given to setCenter acts as the hole's lower left corner: the open area runs
    // from 100 to 500 across and from 100 to 300 up, with all four edges blocked.
    EXPECT_TRUE(passes({101, 101}) && passes({499, 299}));
    for (const Vec2 edge : {Vec2(100, 200), Vec2(500, 200), Vec2(300, 100), Vec2(300, 300)})
        EXPECT_FALSE(passes(edge));
}

TEST_F(Windows, OnlyAWindowWithTutorialNodesDefersItsRefresh)
{
    auto& plain = add<Plain>(layout());
    auto& guided = add<Plain>(layout(R"(<node member="tutorial" tag="-7"/><node member="tutorial" tag="-8"/>)"));
    ASSERT_TRUE(guided.getTutorialNodeByTag(-8));
    // Each window is refreshed once on being added. The plain one refreshes again on both calls,
    // giving 3; the guided one folds its two calls into a single refresh that comes within the
    // next steps.
    for (Plain* window : {&plain, &plain, &guided, &guided})
        window->dirtyWindow();
    EXPECT_EQ(plain.refreshes, 3);
    EXPECT_EQ(guided.refreshes, 1);
    step(3);
    EXPECT_EQ(guided.refreshes, 2);
}

TEST_F(Windows, AReplacementIsDrawnWhereTheOldWindowWas)
{
    const RefPtr<QOR_Window> lower = &add<QOR_Window>();
    const RefPtr<QOR_Window> upper = &add<QOR_Window>();
    const auto newcomer = make<QOR_Window>();
    // Refused are a null replacement, one that already stands in the scene, and any replacement
    // for a window that has no parent itself.
    EXPECT_FALSE(lower->replaceWindow(nullptr) || lower->replaceWindow(upper) || newcomer->replaceWindow(make<Node>()));
    EXPECT_TRUE(lower->replaceWindow(newcomer));
    // The order of the children is the drawing order, so the newcomer must take the old slot below
    // upper and not be appended on top.
    EXPECT_TRUE(scene().children() == (RefList<Node>{newcomer, upper}));
}

TEST_F(Windows, ACustomWindowKnowsOnlyItsLatestLayout)
{
    const auto window = QOR_CustomWindow::createWithData(R"(<layout><item member="a" tap="onUnbound"/></layout>)");
    EXPECT_TRUE(window->getNodeByName("a"));
    EXPECT_TRUE(window->setWindowRes(layout(R"(<node member="b"/>)")));
    EXPECT_TRUE(!window->getNodeByName("a") && window->getNodeByName("b"));
    EXPECT_EQ(window->children().size(), 1u);
}

TEST_F(Windows, TheRoleHeaderComesBackWithTheWindowThatHidIt)
{
    QOR_SceneMain& main = runBareMainScene();
    const auto open = [&](bool headerVisible, bool skip = false) {
        const auto window = make<Plain>(layout());
        window->setHeaderVisible(headerVisible);
        window->setSkipTurnOnEnter(skip);
        main.pushDetailWindow(window);
        return window;
    };
    const auto shown = [&] { return main.getRoleHeader()->isVisible(); };

    open(false, true);
    EXPECT_TRUE(shown());
    const auto first = open(false);
    // The header was already hidden when this window opened, so closing it must not bring the
    // header back; that is left to the first one.
    open(false)->popWindow();
    EXPECT_FALSE(shown());
    const auto showing = open(true);
    EXPECT_TRUE(shown());
    showing->popWindow();
    EXPECT_FALSE(shown());
    first->popWindow();
    EXPECT_TRUE(shown());
}

TEST_F(Windows, AScenePushedOverTheMainOneLeavesTheHeaderAndWhatEachWindowOwesIt)
{
    QOR_SceneMain& main = runBareMainScene();
    const auto window = [&](bool headerVisible) {
        const auto made = make<Plain>(layout());
        made->setHeaderVisible(headerVisible);
        return made;
    };
    const auto shown = [&] { return main.getRoleHeader()->isVisible(); };

    // Nested as a feature stacks them: the two below hide the header, so only the lower owes it; the top one shows
    // it again.
    const auto bottom = window(false);
    const auto middle = window(false);
    const auto top = window(true);
    main.pushFunctionWindow(bottom);
    bottom->pushWindow(middle);
    middle->pushWindow(top);
    EXPECT_TRUE(shown());

    // Covering and uncovering the scene makes its windows leave and enter again. Doing it twice
    // shows that this neither toggles the header nor changes which window has to restore it.
    for (int cover = 0; cover < 2; ++cover) {
        engine::scenes::push(engine::construct<engine::Scene>());
        step();
        engine::scenes::pop();
        step();
        EXPECT_TRUE(shown());
    }
    top->popWindow();
    EXPECT_FALSE(shown());
    middle->popWindow();
    EXPECT_FALSE(shown());
    bottom->popWindow();
    EXPECT_TRUE(shown());
}

} // namespace

/*
 * Tests a registry that holds game functions by type, and the main scene in which their windows
 * open. The Registry fixture fills a fresh registry with two Feature controllers, whose windows
 * carry the integer passed to enterFunction as their tag, so the tags tell which windows are open
 * and in what order. The MainScene tests use no registry: they drive the scene's layers, its
 * current instance and a queue of popups. A function can be entered, and a popup shown, only once
 * a main scene runs, so the tests that need one call runBareMainScene first.
 */
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/scene/QOR_LayerUpgradeEffect.h"
#include "Game/core/scene/QOR_MsgQueue.h"
#include "Game/core/window/FeatureWindow.h"
#include "Tests/Game/core/window/WindowTest.h"

namespace {

using testing::ElementsAre;

constexpr auto kFirst = FunctionType(9001);
constexpr auto kSecond = FunctionType(9002);

struct Feature;

struct SampleWindow : FeatureWindow<Feature> {
    explicit SampleWindow(int param) : FeatureWindow("res/progress_unit.ccbi") { setTag(param); }
    void onFinishedInitialize() override;

    bool knewController = false;
};

struct Feature : QOR_Function {
    explicit Feature(FunctionType type) : QOR_Function(type) {}

    // An empty param yields no window, which lets a test provoke a refusal. A value that holds
    // another type than int makes any_cast throw, so callers must pass a plain int.
    RefPtr<Node> createMainWindow(const std::any& param) override
    {
        return param.has_value() ? makeWindow<SampleWindow>(std::any_cast<int>(param)) : nullptr;
    }
    bool getIsOpened() override { return opened; }
    void onRoleLevelUp(int level) override { onLevel(level); }

    bool opened = true;
    // Does nothing by default because onRoleLevelUp calls it unconditionally, and calling an empty
    // std::function throws.
    std::function<void(int)> onLevel = [](int) {};
};

void SampleWindow::onFinishedInitialize()
{
    // Recorded during initialization, so the flag proves that the controller was attached before
    // this hook ran and not merely by the time makeWindow returned.
    knewController = &controller() == getTargetFunction();
}

class Registry : public WindowTest {
protected:
    Feature& push(FunctionType type)
    {
        // The registry takes ownership; the reference returned below stays valid until
        // deleteFunction or the registry's end. The cast holds because the fixture registers
        // nothing but Feature objects.
        EXPECT_TRUE(registry.pushFunction(std::make_unique<Feature>(type)));
        return static_cast<Feature&>(*registry.getFunctionByType(type));
    }

    std::vector<int> openWindows()
    {
        std::vector<int> tags;
        for (const SampleWindow* window : findAll<SampleWindow>())
            tags.push_back(window->tag());
        return tags;
    }

    // Must stay declared before the two references, since their initializers already push into it.
    QOR_FunctionManager registry;
    Feature& first = push(kFirst);
    Feature& second = push(kSecond);
};

TEST_F(Registry, AFeatureReplacesThePresentOneOrLiesOverIt)
{
    QOR_SceneMain& main = runBareMainScene();
    EXPECT_TRUE(registry.enterFunction(kSecond, 1) && registry.enterFunction(kFirst, 2));
    EXPECT_THAT(openWindows(), ElementsAre(2));
    EXPECT_EQ(registry.getPreStackFunction(), kFirst);

    // With false as the last argument the new window lies over the old one: tag 3 joins tag 2,
    // while the scene's current window and the pre-stack function still belong to kFirst.
    EXPECT_TRUE(registry.enterFunction(kSecond, 3, nullptr, false));
    EXPECT_THAT(openWindows(), ElementsAre(2, 3));
    EXPECT_EQ(main.getCurrentFunctionWindow()->tag(), 2);
    EXPECT_EQ(registry.getCurrentFunction(), kSecond);
    EXPECT_EQ(registry.getPreStackFunction(), kFirst);
}

TEST_F(Registry, ARefusalSaysWhyAndLeavesThePresentWindow)
{
    QOR_ResultDetail detail;
    EXPECT_FALSE(registry.enterFunction(kFirst, 1, &detail));
    EXPECT_EQ(detail.code, -1);

    runBareMainScene();
    EXPECT_TRUE(registry.enterFunction(kFirst, 1, &detail));
    EXPECT_EQ(detail.code, 0);
    // The || goes on to the second call only because the first returns false, so this covers a
    // missing parameter and an unregistered type. The refused type 7 still becomes the current
    // function.
    EXPECT_FALSE(registry.enterFunction(kSecond) || registry.enterFunction(FunctionType(7), 1, &detail));
    EXPECT_EQ(registry.getCurrentFunction(), FunctionType(7));
    wait(0.5f);
    EXPECT_THAT(texts(), testing::IsEmpty());

    EXPECT_FALSE(registry.enterFunction(kSecond, {}, &detail));
    EXPECT_EQ(detail.code, -2);
    expectText(detail.message);
    second.opened = false;
    EXPECT_FALSE(registry.enterFunction(kSecond, 2));
    expectText("not open yet");
    EXPECT_THAT(openWindows(), ElementsAre(1));
    EXPECT_EQ(registry.getPreStackFunction(), kFirst);
}

TEST_F(Registry, AWindowKnowsItsControllerFromTheStartAndNoticesItsEnd)
{
    EXPECT_FALSE(registry.pushFunction(std::make_unique<Feature>(kFirst)) || registry.pushFunction(nullptr));
    // Held here so that the window outlives its controller; deleteFunction then has to clear the
    // window's target.
    const auto window = first.makeWindow<SampleWindow>(1);
    EXPECT_TRUE(window->knewController);
    registry.deleteFunction(kFirst);
    EXPECT_FALSE(window->getTargetFunction() || registry.getFunctionByType(kFirst));
    EXPECT_EQ(registry.getFunctionByType(kSecond), &second);
}

TEST_F(Registry, ALevelUpIsCelebratedAndReachesControllersPushedMeanwhile)
{
    runBareMainScene();
    std::vector<int> heard;
    // Pushes a third controller while the registry is still passing the level on, so the registry
    // must cope with growing meanwhile. Level 5 is heard as 5, then 5 + 100, then 5 + 200 from the
    // newcomer.
    first.onLevel = [&](int level) {
        heard.push_back(level);
        push(FunctionType(9003)).onLevel = [&](int same) { heard.push_back(same + 200); };
    };
    second.onLevel = [&](int level) { heard.push_back(level + 100); };
    registry.onLevelUpdate(5);
    EXPECT_THAT(heard, ElementsAre(5, 105, 205));
    EXPECT_TRUE(find<QOR_LayerUpgradeEffect>());
}

using MainScene = WindowTest;

TEST_F(MainScene, ABattleHidesTheLayersBelowIt)
{
    QOR_SceneMain& main = runBareMainScene();
    main.pushUpgradeAnimation(make<Label>("upgrade"));
    main.setBattleLayer(make<Label>("old battle"));
    main.setBattleLayer(make<Label>("battle"));
    main.pushAchievement(make<Label>("achievement"));
    main.pushTutorial(make<Label>("tutorial"));
    main.pushDetailWindow(make<Label>("detail"));
    main.pushMsg(make<Label>("popup"));
    main.replaceFunctionWindow(make<Label>("feature"));
    const auto drawn = [this] {
        std::vector<std::string> names;
        for (const Label* label : findAll<Label>())
            names.push_back(label->text());
        return names;
    };
    EXPECT_THAT(drawn(), ElementsAre("feature", "popup", "detail", "tutorial", "achievement", "battle", "upgrade"));
    // The limit itself is not hidden: the battle layer at kBattleZ stays, and so does the upgrade
    // animation above it.
    main.setChildrenVisableBelowZoder(QOR_SceneMain::kBattleZ, false);
    EXPECT_THAT(drawn(), ElementsAre("battle", "upgrade"));
}

TEST_F(MainScene, AnOldSceneThatGoesLeavesItsSuccessorCurrent)
{
    runBareMainScene();
    // The second scene becomes current before the first is gone, so the end of the first must not
    // clear the pointer.
    const QOR_SceneMain& next = runBareMainScene();
    step();
    EXPECT_EQ(QOR_SceneMain::getCurrentInstance(), &next);
    engine::scenes::replace(make<engine::Scene>());
    step(2);
    EXPECT_FALSE(QOR_SceneMain::getCurrentInstance());
}

TEST_F(MainScene, QueuedPopupsWaitForIt)
{
    const RefList<Node> popups{make<Node>(), make<Node>(), make<Node>()};
    QOR_MainSceneMsgQueue queue;
    queue.pushMsg(popups[1]);
    queue.insertMsg(popups[0], 0);
    // An index beyond the end, here 9 with two entries queued, appends. The queue then holds
    // popups 0, 1, 2, and the failed popOne below must not lose any of them.
    queue.insertMsg(popups[2], 9);
    EXPECT_FALSE(queue.popOne());

    const Node& layer = *runBareMainScene().getPopupQueueLayer();
    EXPECT_TRUE(queue.popOne());
    EXPECT_EQ(layer.children().size(), 1u);
    EXPECT_TRUE(queue.popAll());
    EXPECT_TRUE(layer.children() == popups);
    EXPECT_FALSE(queue.popAll());
}

} // namespace

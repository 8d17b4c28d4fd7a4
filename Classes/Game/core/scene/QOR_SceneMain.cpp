/*
 * Builds the main scene's stack of layers and routes each kind of window to its own layer. The
 * layers are made by the member initialisers, init fills the fixed ones, and onEnter then does the
 * work that is due each time the scene comes on screen. Pending requests set beforehand are used
 * up there once. A global pointer lets other code find the live scene without owning it.
 */
#include "Game/core/scene/QOR_SceneMain.h"

#include "Game/core/Hooks.h"
#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/scene/QOR_MsgQueue.h"

namespace {

QOR_SceneMain* g_currentInstance = nullptr;

void preloadCommonArt()
{
    for (const char* sheet : {"jinjie_tupo_ui.plist", "global_scale_sprite.plist", "Button.plist", "rc_fuben.plist",
                              "fb_ui.plist", "train.plist", "chapter_view.plist"})
        engine::pictures::addSheet(sheet);
    // Called for the loading alone; the returned pictures are not used here.
    for (const char* picture : {"jpg/jpg_common.png", "pic_map/map_arena_1.pvr.ccz", "pic_map/map_maze_2.pvr.ccz",
                                "pic_map/map_city_3.pvr.ccz", "pic_map/map_forest_4.pvr.ccz"})
        engine::pictures::get(picture);
}

} // namespace

QOR_SceneMain::QOR_SceneMain()
{
    g_currentInstance = this;
}

QOR_SceneMain::~QOR_SceneMain()
{
    // A newer main scene may have been made before this one goes. The pointer is then the newer
    // scene's and must stay.
    if (g_currentInstance == this)
        g_currentInstance = nullptr;
}

RefPtr<QOR_SceneMain> QOR_SceneMain::scene(FunctionType first)
{
    const auto scene = make<QOR_SceneMain>();
    scene->setPendingFunction(first);
    return scene;
}

QOR_SceneMain* QOR_SceneMain::getCurrentInstance()
{
    return g_currentInstance;
}

bool QOR_SceneMain::mainMenuHidden()
{
    // Without a live main scene the answer is false, not hidden.
    return g_currentInstance && !g_currentInstance->m_mainMenuLayer->isVisible();
}

RefPtr<QOR_Window> QOR_SceneMain::addLayer(int z)
{
    // Runs while the members are still being initialised, so it must not use layers declared
    // further down in the class.
    const auto layer = make<QOR_Window>();
    addChild(layer, z);
    return layer;
}

bool QOR_SceneMain::init()
{
    fillFixedLayers();
    return true;
}

void QOR_SceneMain::fillFixedLayers()
{
    m_mainMenuLayer->addChild(hooks::makeMainMenu());
    m_roleHeaderLayer->addChild(hooks::makeRoleHeader());
    m_systemMsgLayer->addChild(hooks::makeBroadcastBar());
}

void QOR_SceneMain::onEnter()
{
    // Cleared before the feature opens, so coming back from a covering scene does not open it
    // again, and a request made while it opens is kept for the next entry.
    if (const FunctionType pending = std::exchange(m_pendingFunction, FunctionType::None);
        pending != FunctionType::None)
        enterFunction(pending);
    if (std::exchange(m_noticePending, false))
        pushDetailWindow(hooks::makeNoticeWindow());
    // Shows at most one waiting popup per entry; the others stay queued.
    instance<QOR_MainSceneMsgQueue>().onEnterScene();
    // Comes before the preloading, so that the clean-up cannot drop art that was just loaded and
    // is not yet shown.
    QOR_FunctionManager::removeUnusedResource();
    preloadCommonArt();
    instance<QOR_SystemAudio>().playMusic(music::Home);
}

bool QOR_SceneMain::replaceFunctionWindow(const RefPtr<Node>& window)
{
    if (!window)
        return false;
    // Also closes windows laid over the current one by pushFunctionWindow. The old current window
    // itself is still held by m_currentFunctionWindow until the assignment below.
    m_functionLayer->removeAllSubWindow();
    // Before the window enters: it may open another feature from there.
    m_currentFunctionWindow = window;
    m_functionLayer->pushWindow(window);
    return true;
}

bool QOR_SceneMain::pushFunctionWindow(const RefPtr<Node>& window)
{
    m_functionLayer->pushWindow(window);
    return window != nullptr;
}

void QOR_SceneMain::pushDetailWindow(const RefPtr<Node>& window)
{
    m_detailLayer->pushWindow(window);
}

bool QOR_SceneMain::popDetailWindow(int tag)
{
    return m_detailLayer->removeChildByTag(tag);
}

void QOR_SceneMain::pushTutorial(const RefPtr<Node>& window)
{
    m_tutorialLayer->pushWindow(window);
}

void QOR_SceneMain::popTutorial(int tag)
{
    m_tutorialLayer->popChildWindow(tag);
}

void QOR_SceneMain::pushAchievement(const RefPtr<Node>& window)
{
    m_achievementLayer->pushWindow(window);
}

void QOR_SceneMain::pushUpgradeAnimation(const RefPtr<Node>& window)
{
    m_upgradeLayer->pushWindow(window);
}

void QOR_SceneMain::pushMsg(const RefPtr<Node>& node)
{
    m_popupQueueLayer->pushWindow(node);
}

void QOR_SceneMain::setBattleLayer(const RefPtr<Node>& battle)
{
    m_battleLayer->removeAllSubWindow();
    m_battleLayer->pushWindow(battle);
}

bool QOR_SceneMain::setRoleHeaderVisble(bool visible)
{
    // The result tells a caller whether it made the change, and so whether it has one to undo.
    if (m_roleHeaderLayer->isVisible() == visible)
        return false;
    m_roleHeaderLayer->setVisible(visible);
    return true;
}

void QOR_SceneMain::setChildrenVisableBelowZoder(int z, bool visible)
{
    for (const auto& child : children()) {
        // The layer at z itself is left alone: with kBattleZ, 14, the layers from 1 to 13 change,
        // while the battle at 14 and the upgrade layer at 100 do not. Showing them again also
        // reveals a layer that was hidden separately, such as the role header.
        if (child->z() < z)
            child->setVisible(visible);
    }
}

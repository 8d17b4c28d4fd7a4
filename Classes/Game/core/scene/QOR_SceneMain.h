#pragma once

#include "Game/core/function/FunctionType.h"
#include "Game/core/window/QOR_Window.h"

/// The one scene in which the game runs after login: a fixed stack of layers, from the feature windows at the
/// bottom to the upgrade animations at the top.
class QOR_SceneMain : public engine::Scene {
public:
    /// A battle hides every layer below its own.
    static constexpr int kBattleZ = 14;
    /// The main menu's strip at the foot of the screen, which the windows above it leave free.
    static constexpr float kMainMenuHeight = 100;

    QOR_SceneMain();
    ~QOR_SceneMain() override;

    /// A scene that opens `first` when it comes on screen.
    static RefPtr<QOR_SceneMain> scene(FunctionType first);
    /// The live main scene, also while another scene covers it; null outside the game.
    static QOR_SceneMain* getCurrentInstance();
    /// True while the live main scene hides its main menu, as the family's home does, so that its strip lies bare.
    static bool mainMenuHidden();

    bool init() override;

    /// The feature to open when the scene next comes on screen.
    void setPendingFunction(FunctionType type) { m_pendingFunction = type; }
    /// Opens the game notice when the scene next comes on screen.
    void showGameNotice() { m_noticePending = true; }

    /// Closes all feature windows and makes this one the current. False for null.
    bool replaceFunctionWindow(const RefPtr<Node>& window);
    /// Puts a window over the current one, which stays the current. False for null.
    bool pushFunctionWindow(const RefPtr<Node>& window);
    Node* getCurrentFunctionWindow() const { return m_currentFunctionWindow; }

    void pushDetailWindow(const RefPtr<Node>& window);
    bool popDetailWindow(int tag);
    void pushTutorial(const RefPtr<Node>& window);
    void popTutorial(int tag);
    void pushAchievement(const RefPtr<Node>& window);
    void pushUpgradeAnimation(const RefPtr<Node>& window);
    /// Shows a popup on the popup-queue layer, at once.
    void pushMsg(const RefPtr<Node>& node);
    /// In place of the last battle.
    void setBattleLayer(const RefPtr<Node>& battle);

    /// False when the header was that way already.
    bool setRoleHeaderVisble(bool visible);
    void setChildrenVisableBelowZoder(int z, bool visible);

    // The layers that hold these things, not the things themselves.
    QOR_Window* getRoleHeader() const { return m_roleHeaderLayer; }
    QOR_Window* getMainMenuLayer() const { return m_mainMenuLayer; }
    QOR_Window* getPopupQueueLayer() const { return m_popupQueueLayer; }
    /// The notice bar's.
    QOR_Window* getSystemMsgLayer() const { return m_systemMsgLayer; }
    QOR_Window* getBattleLayer() const { return m_battleLayer; }

private:
    void onEnter() override;
    RefPtr<QOR_Window> addLayer(int z);
    void fillFixedLayers();

    FunctionType m_pendingFunction = FunctionType::Home;
    bool m_noticePending = false;
    RefPtr<Node> m_currentFunctionWindow;

    // Layers of equal z are drawn in this order.
    RefPtr<QOR_Window> m_functionLayer = addLayer(1);
    RefPtr<QOR_Window> m_mainMenuLayer = addLayer(2);
    RefPtr<QOR_Window> m_systemMsgLayer = addLayer(3);
    RefPtr<QOR_Window> m_popupQueueLayer = addLayer(3);
    RefPtr<QOR_Window> m_roleHeaderLayer = addLayer(4);
    RefPtr<QOR_Window> m_detailLayer = addLayer(6);
    RefPtr<QOR_Window> m_tutorialLayer = addLayer(12);
    RefPtr<QOR_Window> m_achievementLayer = addLayer(13);
    RefPtr<QOR_Window> m_battleLayer = addLayer(kBattleZ);
    RefPtr<QOR_Window> m_upgradeLayer = addLayer(100);
};

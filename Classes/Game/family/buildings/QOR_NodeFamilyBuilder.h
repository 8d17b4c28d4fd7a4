#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/family/guild/GuildIds.h"

#include <optional>

class QOR_FunctionFamily;

/// One building of the guild home: its picture, level, name plate, effect and red point, a tap that opens its window
/// and a button that raises it. It shows what the controller holds when it is handed the controller, and again at each
/// refresh; the home window makes the nodes anew whenever the buildings change.
class QOR_NodeFamilyBuilder : public QOR_ResWindow {
public:
    QOR_NodeFamilyBuilder();

    /// Refreshes the node and its red point; false without a controller.
    bool setFunctionInterface(QOR_FunctionFamily* family);
    void checkRedPoint(float seconds = 0);
    void onResetWnd() override;

    virtual bool checkRedPointFunc() const { return false; }
    virtual void onEnterBuilder();
    virtual int getLevel() const { return 0; }
    virtual int getType() const { return 1; }
    virtual std::string getBuildNameSprite() const { return "family_buildingName_hall_g.png"; }
    virtual std::string getBuildAnimation() const { return "res/QV_ui_tx_Guild_01.ccbi"; }
    virtual void showAnimation();
    virtual void setColor(int level);
    /// The building's window, or null.
    virtual RefPtr<Node> createMainLayer() { return nullptr; }
    virtual bool checkLevelupAvailable();
    virtual bool isOpen() const { return true; }
    virtual Vec2 getPosOffset() const { return {}; }
    virtual Vec2 getAnimationOffset() const { return {}; }

    void onBuilderClicked();
    void onBannerClicked();
    void onLvUpClicked();
    /// Asks for the next level. It needs no node, since the dialog that calls it may outlive the node.
    static void goLvUp(guild::Building building);

protected:
    void onFinishedInitialize() override {}
    void onEnter() override;
    void onExit() override;

    QOR_FunctionFamily* family() const { return m_family; }

    RefPtr<Sprite> m_pSpriteIcon;
    RefPtr<Label> m_pLableLv;
    RefPtr<NineSlice> m_pNamePanel;
    RefPtr<Node> m_pNodeUp;
    RefPtr<Sprite> m_pSpriteName;
    RefPtr<Sprite> m_pNodeBottom;
    RefPtr<MenuItem> m_pNodeTouch;
    RefPtr<Node> m_pNodeAnimate;
    RefPtr<Sprite> m_pSpriteRedPoint;

private:
    /// What the refresh changes, as the layout has it.
    struct LaidOut {
        Vec2 bottom;
        bool upVisible = true;
    };

    QOR_FunctionFamily* m_family = nullptr;
    std::optional<LaidOut> m_laidOut;
    int m_level = 0;
    int m_nextCost = 0;
};

class QOR_NodeFamilyHallBuilder : public QOR_NodeFamilyBuilder {
public:
    bool checkRedPointFunc() const override;
    int getLevel() const override;
    int getType() const override { return int(guild::Building::Hall); }
    std::string getBuildNameSprite() const override { return "family_buildingName_hall_g.png"; }
    std::string getBuildAnimation() const override { return "res/QV_ui_tx_Guild_05.ccbi"; }
    void setColor(int) override {}
    RefPtr<Node> createMainLayer() override;
    bool checkLevelupAvailable() override { return true; }
    Vec2 getPosOffset() const override { return {0, -45}; }
    Vec2 getAnimationOffset() const override { return {-1, 22}; }
};

class QOR_NodeFamilyPVEBuilder : public QOR_NodeFamilyBuilder {
public:
    bool checkRedPointFunc() const override;
    int getLevel() const override;
    int getType() const override { return int(guild::Building::Dungeon); }
    std::string getBuildNameSprite() const override { return "family_buildingName_pve_g.png"; }
    std::string getBuildAnimation() const override { return "res/QV_ui_tx_Guild_01.ccbi"; }
    RefPtr<Node> createMainLayer() override;
    Vec2 getPosOffset() const override { return {0, -55}; }
    Vec2 getAnimationOffset() const override { return {0, -12}; }
};

class QOR_NodeFamilyShopBuilder : public QOR_NodeFamilyBuilder {
public:
    bool checkRedPointFunc() const override;
    int getLevel() const override;
    int getType() const override { return int(guild::Building::Shop); }
    std::string getBuildNameSprite() const override { return "family_buildingName_shop_g.png"; }
    std::string getBuildAnimation() const override { return "res/QV_ui_tx_Guild_06.ccbi"; }
    RefPtr<Node> createMainLayer() override;
    Vec2 getPosOffset() const override { return {30, -45}; }
    Vec2 getAnimationOffset() const override { return {-30, -104}; }
};

class QOR_NodeFamilySignBuilder : public QOR_NodeFamilyBuilder {
public:
    bool checkRedPointFunc() const override;
    int getLevel() const override;
    int getType() const override { return int(guild::Building::Sign); }
    std::string getBuildNameSprite() const override { return "family_buildingName_sign_g.png"; }
    std::string getBuildAnimation() const override { return "res/QV_ui_tx_Guild_03.ccbi"; }
    RefPtr<Node> createMainLayer() override;
    Vec2 getPosOffset() const override { return {0, -70}; }
    Vec2 getAnimationOffset() const override { return {0, 40}; }
};

/// Its tap asks for the guild battle, whose window the home window opens by the battle's stage.
class QOR_NodeFamilyBattleBuilder : public QOR_NodeFamilyBuilder {
public:
    void onResetWnd() override;
    bool checkRedPointFunc() const override;
    void onEnterBuilder() override;
    int getLevel() const override { return 1; }
    int getType() const override { return int(guild::Building::Battle); }
    std::string getBuildNameSprite() const override { return "family_buildingName_battle_g.png"; }
    std::string getBuildAnimation() const override { return "res/QV_ui_tx_Guild_02.ccbi"; }
    Vec2 getPosOffset() const override { return {0, -30}; }
    Vec2 getAnimationOffset() const override { return {1, -26}; }
};

/// Never in use.
class QOR_NodeFamilyScienceBuilder : public QOR_NodeFamilyBuilder {
public:
    void onEnterBuilder() override;
    int getType() const override { return int(guild::Building::Science); }
    std::string getBuildNameSprite() const override { return "family_buildingName_science_g.png"; }
    std::string getBuildAnimation() const override { return "res/QV_ui_tx_Guild_04.ccbi"; }
    bool isOpen() const override { return false; }
    Vec2 getPosOffset() const override { return {0, -20}; }
    Vec2 getAnimationOffset() const override { return {-50, 14}; }
};

class QOR_NodeFamilyBuilderFactory {
public:
    /// Null for a type outside 1 to 6, or when the node cannot be built.
    static RefPtr<QOR_NodeFamilyBuilder> create(int type);
};

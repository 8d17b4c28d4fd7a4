// The ways from wherever the player is to a feature's entrance.

#include "Engine/ui/Menu.h"
#include "Game/shell/entrance/EntranceWindow.h"
#include "Game/social/notice/QOR_NoticeMain.h"
#include "Tests/Support/pilot/Pilot.h"
#include "Tests/Support/stage/Screen.h"

#include <fmt/format.h>

namespace {

/// More than there are hang pages or places on the world map.
constexpr int kMostTurns = 8;
constexpr float kScrollSeconds = 0.2f;

bool liesOnWorldMap(FunctionType type)
{
    return type >= FunctionType::CheckCase && type <= FunctionType::Crusade;
}

Node* firstControlIn(Node& window)
{
    for (Node* node : screen::treeOf(window)) {
        if (engine::as<engine::Control>(node))
            return node;
    }
    return nullptr;
}

/// Whether a menu or control between the node and `top` has been turned off.
bool isSwitchedOff(Node* node, const Node& top)
{
    for (; node && node != &top; node = node->parent()) {
        const auto* control = engine::as<engine::Control>(node);
        const auto* menu = engine::as<engine::Menu>(node);
        if ((control && !control->isEnabled()) || (menu && !menu->isEnabled()))
            return true;
    }
    return false;
}

/// Hidden or not; null when the scene has none. An entrance whose buttons are off answers touches itself.
Node* entranceButton(FunctionType type)
{
    for (Node* node : screen::nodes()) {
        if (auto* entrance = engine::as<EntranceWindow>(node); entrance && entrance->getFunctionType() == type) {
            Node* button = firstControlIn(*entrance);
            return button && !isSwitchedOff(button, *entrance) ? button : entrance;
        }
    }
    return nullptr;
}

/// A feature that is a page of another's window: the window, and the tap that turns to the page.
struct Page {
    FunctionType type;
    FunctionType window;
    std::string_view handler;
    std::optional<int> tag;
};
constexpr Page kPages[] = {{FunctionType::ItemShop, FunctionType::Shop, "onPageClicked", 1},
                           {FunctionType::TreasureShop, FunctionType::Shop, "onPageClicked", 2},
                           {FunctionType::BadgeShop, FunctionType::Shop, "onPageClicked", 3},
                           {FunctionType::BattleDaily, FunctionType::Absolved, "onBattleDailyClicked"}};

Node* worldMapButton(FunctionType type)
{
    for (Node* node : screen::nodes()) {
        if (engine::as<QOR_FunctionWindow>(node) && node->tag() == int(type))
            return firstControlIn(*node);
    }
    return nullptr;
}

} // namespace

void Pilot::closeNotice(Where where)
{
    if (find<QOR_NoticeMain>())
        tap("onNextClicked", {}, where);
}

bool Pilot::open(FunctionType type, Where where)
{
    closeNotice(where);
    for (const Page& page : kPages) {
        if (page.type != type)
            continue;
        if (!open(page.window, where))
            return false;
        const Pick pick{.tag = page.tag};
        // The page that a window opens on has its button turned off.
        return !canTap(page.handler, pick) || tap(page.handler, pick, where);
    }
    if (liesOnWorldMap(type))
        return open(FunctionType::World, where) && enterFromWorldMap(type, where);

    if (!entranceButton(type) && type != FunctionType::Home) {
        if (!open(FunctionType::Home, where))
            return false;
        turnUntil(
            "onNextPageClicked", "onPreviousPageClicked", [type] { return entranceButton(type); }, where);
    }
    Node* button = entranceButton(type);
    if (!button)
        return fail(fmt::format("Feature {} has no entrance", int(type)), where);
    // A full-screen feature that hides the menu has a home button of its own.
    if (type == FunctionType::Home && !canTap(*button) && canTap("onHomeClicked"))
        return tap("onHomeClicked", {}, where);
    // The entrance may lie in the "more" panel, or under it.
    if (!canTap(*button) && canTap("onMoreClicked"))
        tap("onMoreClicked", {}, where);
    return tap(*button, where);
}

bool Pilot::enterFromWorldMap(FunctionType type, Where where)
{
    Node* button = worldMapButton(type);
    if (!button)
        return fail(fmt::format("Feature {} is not on the world map", int(type)), where);
    turnUntil(
        "onRightClikced", "onLeftClicked", [&] { return canTap(*button); }, where);
    return tap(*button, where) && tap("onEnterClicked", {}, where);
}

void Pilot::turnUntil(std::string_view forward, std::string_view back, const Condition& arrived, Where where)
{
    for (const std::string_view arrow : {forward, back}) {
        for (int turn = 0; turn < kMostTurns && !arrived() && canTap(arrow); ++turn) {
            tap(arrow, {}, where);
            wait(kScrollSeconds);
        }
    }
}

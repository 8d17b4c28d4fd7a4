#include "Tests/Faults/common/WayHome.h"

#include "Engine/ui/Control.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/shell/entrance/EntranceWindow.h"
#include "Tests/Support/stage/Screen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

namespace faults {

namespace {

/// Parts of the names of the handlers that lead out, best first, in lower case. A dialog's answer comes before the
/// close of what lies under it.
constexpr std::array kWaysOut{
    "ok",    "sure", "confirm", "chooseno",      "skip",          "gomainmenu", "over",  "center", "onrightclicked",
    "close", "back", "cancel",  "onhomeclicked", "onnextclicked", "login",      "return"};

constexpr int kTriesOfAControl = 2;
/// Longer than any battle lasts.
constexpr float kLongestWait = 600;

engine::Control* homeEntrance()
{
    for (engine::Node* node : screen::nodes()) {
        auto* entrance = engine::as<EntranceWindow>(node);
        if (!entrance || entrance->getFunctionType() != FunctionType::Home)
            continue;
        for (engine::Node* inside : screen::treeOf(*entrance)) {
            if (auto* control = engine::as<engine::Control>(inside))
                return control;
        }
    }
    return nullptr;
}

/// The reachable control that leads out most surely, of those tapped least often so far: a tap that changed nothing
/// is not made again and again.
engine::Node* wayOut(Pilot& player, std::map<engine::Node*, int>& tapped)
{
    engine::Node* best = nullptr;
    auto consider = [&](engine::Node* candidate) {
        if (!best || tapped[candidate] < tapped[best])
            best = candidate;
    };
    std::vector<engine::Control*> controls;
    for (engine::Node* node : screen::nodes()) {
        auto* control = engine::as<engine::Control>(node);
        if (control && control->isEnabled() && !control->handlerName().empty())
            controls.push_back(control);
    }
    for (const std::string_view word : kWaysOut) {
        for (engine::Control* control : controls) {
            std::string name = control->handlerName();
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            if (name.find(word) == std::string::npos || (best && tapped[control] >= tapped[best]) ||
                !player.canTap(*control))
                continue;
            consider(control);
            if (tapped[control] == 0) {
                ++tapped[control];
                return control;
            }
        }
    }
    engine::Control* entrance = homeEntrance();
    if (entrance && player.canTap(*entrance))
        consider(entrance);
    // When nothing that looks like a way out has helped, the topmost control not yet tried may be one.
    if (!best || tapped[best] > kTriesOfAControl) {
        for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
            if (tapped[*control] == 0 && player.canTap(**control)) {
                best = *control;
                break;
            }
        }
    }
    if (best)
        ++tapped[best];
    return best;
}

} // namespace

bool isHome(Pilot& player)
{
    QOR_SceneMain* const main = QOR_SceneMain::getCurrentInstance();
    const QOR_FunctionManager* const registry = QOR_FunctionManager::getInstanceIfAlive();
    if (!main || &player.scene() != main || engine::scenes::isInTransition() || !registry ||
        registry->getCurrentFunction() != FunctionType::Home)
        return false;
    engine::Control* const entrance = homeEntrance();
    return entrance && player.canTap(*entrance);
}

int goHome(Pilot& player, int limit)
{
    std::map<engine::Node*, int> tapped;
    int taps = 0;
    for (float waited = 0; taps <= limit && waited < kLongestWait;) {
        if (isHome(player))
            return taps;
        engine::Node* out = wayOut(player, tapped);
        // A control that has not helped twice is no way out: a battle that cannot be skipped must be watched.
        if (out && tapped[out] <= kTriesOfAControl && taps < limit) {
            player.tap(*out);
            ++taps;
        } else {
            player.wait(1);
            ++waited;
        }
    }
    return -1;
}

} // namespace faults

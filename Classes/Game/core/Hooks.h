#pragma once

#include "Engine/base/Geometry.h"
#include "Game/core/Types.h"
#include "Game/core/function/FunctionType.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Node;
} // namespace engine

/// Where the core must reach a feature. The core declares the hook and calls it; the composition root (`root/`),
/// which knows every feature, defines it. A feature never appears in the core's includes.
namespace hooks {

// The tutorial.

/// A window's node named "tutorial" is on stage, for the tutorial step that waits for it.
void offerTutorialNode(engine::Node& node);
/// The player has done what the tutorial's step asked.
void tutorialStepDone();
/// The popup that teaches what the player is owed at login; null when nothing is.
RefPtr<engine::Node> makeOwedTutorial();

// The features' table.

/// Whether the role's level opens the feature; true for one without a row.
bool isFeatureOpen(FunctionType type);
/// Announces a feature that the level has just opened, and nothing for any other.
void announceIfOpened(FunctionType type, int level);
/// The feature's rules, or those that the rule table names so, laid out in `size`.
RefPtr<engine::Node> makeRules(FunctionType type, engine::Size size);
RefPtr<engine::Node> makeRules(std::string_view name, engine::Size size);

// The main scene.

RefPtr<engine::Node> makeMainMenu();
RefPtr<engine::Node> makeRoleHeader();
RefPtr<engine::Node> makeBroadcastBar();
RefPtr<engine::Node> makeNoticeWindow();

// Loading into the game.

/// Asks for the server's notices, whose reply the loading waits for.
void requestNotices();
MessageId noticesReply();

// The account and the store.

/// The role's record has come.
void roleRecorded();
/// The role has risen a level.
void roleLevelledUp();
/// The server's verdict on a store purchase.
void storePaymentJudged(u8 verdict, const std::string& receipt, u8 flag);
/// The server that the player chose; none before the server list has come.
std::optional<int> chosenServer();

/// Whether the player belongs to a family.
bool isJoinedFamily();

} // namespace hooks

#pragma once

#include "Engine/base/Geometry.h"
#include "Game/core/Types.h"
#include "Game/core/function/FunctionType.h"
#include "Game/core/reward/RewardIds.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Node;
} // namespace engine

class QOR_ItemData;
class QOR_ItemTemplate;
class QOR_PartnerData;
class QOR_PartnerTemplate;
enum class ItemPage;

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

// Icons and rewards.

/// The picture of a role's face: its title's for a head of 0, otherwise the partner's that the head names; "" when
/// the tables have none.
std::string roleFace(bool male, u32 head, u32 title);
/// The name of an item's or a partner's template; none for another kind or an unknown template.
std::optional<std::string> templateName(RewardType type, u32 id);
/// An item's detail window, open at `page`.
RefPtr<engine::Node> makeItemDetail(QOR_ItemData& item, ItemPage page);
RefPtr<engine::Node> makeItemDetail(QOR_ItemTemplate& itemTemplate, u16 level, u16 rank);
/// A partner's card; null while two are open, since bonds lead from card to card and would pile them up.
RefPtr<engine::Node> makePartnerCard(QOR_PartnerData& partner);
RefPtr<engine::Node> makePartnerCard(QOR_PartnerTemplate& partnerTemplate, u16 level, u16 rank);
/// The full-size card of a partner given as a reward, with the count; null for an unknown template.
RefPtr<engine::Node> makeRewardCard(u32 partnerTemplate, u32 count);

} // namespace hooks

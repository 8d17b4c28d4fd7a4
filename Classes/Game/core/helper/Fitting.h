#pragma once

#include "Game/core/Ui.h"

/// Fitting lists to the screen, and scrolling them.
namespace NSGameHelper {

/// Makes a node that was laid out for a screen 960 high as much higher as the screen is. False for null.
bool adjustScrollNode(Node* node);
bool AutoScale9Sprite(NineSlice* sprite);
/// Both fit a 9-slice whose member name begins with "scale9sprite", and leave any other node alone.
void PreProcessNode(Node* node, std::string_view name);
void PreReadScale9Sprite(Node* node, std::string_view name);

/// Makes `content` what the view scrolls, with its top in view. False for null.
bool showFromTop(ScrollView& view, const RefPtr<Node>& content);
/// Reloads without jumping back to the top.
void reloadTableViewNoChangePos(TableView* table);

} // namespace NSGameHelper

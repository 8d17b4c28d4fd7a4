#pragma once

#include "Engine/services/Plugins.h"

/// Passes what the store's user plugin reports on to the account manager.
class QOR_UserActionListener : public engine::UserActionListener {
public:
    void onActionResult(engine::UserPlugin& plugin, engine::UserAction action, const std::string& message) override;
};

#include "Game/shell/account/QOR_UserActionListener.h"

#include "Game/shell/account/QOR_UserManager.h"

// The message stays here: a store may put its proof of the login into it.
void QOR_UserActionListener::onActionResult(engine::UserPlugin& plugin, engine::UserAction action, const std::string&)
{
    QOR_UserManager::getInstance()->onActionResult(plugin, action);
}

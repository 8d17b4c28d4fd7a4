#include "Game/core/Hooks.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

void hooks::offerTutorialNode(engine::Node& node)
{
    instance<QOR_TutorialManager>().offerNode(node);
}

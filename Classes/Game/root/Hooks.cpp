#include "Game/core/Hooks.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

void hooks::offerTutorialNode(engine::Node& node)
{
    instance<QOR_TutorialManager>().offerNode(node);
}

bool hooks::isJoinedFamily()
{
    const QOR_FunctionFamily* family = findFunction<QOR_FunctionFamily>();
    return family && family->isJoined();
}

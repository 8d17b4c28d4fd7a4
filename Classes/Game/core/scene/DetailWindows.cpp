/*
 * Chooses the parent for a detail window; a live main scene may be covered, so it counts only when
 * it is the running one.
 */
#include "Game/core/scene/DetailWindows.h"

#include "Engine/scene/Scenes.h"
#include "Game/core/scene/QOR_SceneMain.h"

void pushDetailWindow(const RefPtr<engine::Node>& window)
{
    engine::Scene* running = engine::scenes::running();
    if (!window || !running)
        return;
    if (QOR_SceneMain* main = QOR_SceneMain::getCurrentInstance(); main == running)
        main->pushDetailWindow(window);
    else
        running->addChild(window);
}

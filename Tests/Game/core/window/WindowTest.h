#pragma once

#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Tests/Support/stage/Stage.h"

#include <gmock/gmock.h>

/// Counts the touches that get through to it.
struct Floor : engine::Layer {
    Floor() { setTouchMode(engine::TouchMode::Swallow); }
    void onTouchEnded(const engine::Touch&) override { ++touches; }

    int touches = 0;
};

/// A stage without the application, for the windows that need no server.
class WindowTest : public testing::Test, public Stage {
protected:
    using Stage::Stage;

    /// Without its menu and header, which need a player.
    QOR_SceneMain& runBareMainScene()
    {
        instance<QOR_SystemAudio>().load();
        const auto main = engine::construct<QOR_SceneMain>();
        main->setPendingFunction(FunctionType::None);
        engine::scenes::replace(main);
        step();
        return *main;
    }

    /// Whether a tap there gets past everything in the scene.
    bool passes(Vec2 point)
    {
        const auto floor = make<Floor>();
        scene().addChild(floor, -1);
        tapAt(point);
        floor->removeFromParent();
        return floor->touches > 0;
    }
};

#pragma once

#include "Engine/app/Application.h"
#include "Engine/base/Geometry.h"

#include <string>
#include <vector>

/// The entry of the client: prepares the engine and runs the first scene.
class QOR_GameApplication : public engine::Application {
public:
    bool onStart() override;
    void onBackground() override;
    void onForeground() override;
    void onMemoryWarning() override;
    void onStop() override;

    /// The screen size in points for a window of `frame` pixels.
    static engine::Size designSize(engine::Size frame);
    /// The largest pictures of the first scene, its poster and the login made with it, which the engine decodes
    /// while the window opens.
    static std::vector<std::string> firstPictures();
};

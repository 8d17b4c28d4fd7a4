#pragma once

namespace engine {

/// What the engine runs: the hooks of the application's life.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the design size and runs the first scene; false ends the program.
    virtual bool onStart() = 0;
    /// The window was minimised, and restored.
    virtual void onBackground() {}
    virtual void onForeground() {}
    virtual void onMemoryWarning() {}
    /// The scenes are gone and the engine is about to go.
    virtual void onStop() {}
};

} // namespace engine

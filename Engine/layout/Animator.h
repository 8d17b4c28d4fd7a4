#pragma once

#include "Engine/base/Ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Plays the named timelines of one layout instance, one at a time, while its root is on stage.
class Animator : public Ref {
public:
    /// Starts the timeline from its beginning, in place of the one that plays. An unknown name is an error line.
    void play(std::string_view timeline);
    void stop();
    bool has(std::string_view timeline) const;
    float duration(std::string_view timeline) const;
    /// Empty when none plays.
    const std::string& playing() const;
    const std::string& lastFinished() const;

    /// Called at the end of any timeline that does not loop. It may replace itself or start a timeline.
    void setOnFinished(std::function<void()> callback);
};

} // namespace engine

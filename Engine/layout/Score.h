#pragma once

#include "Engine/layout/Track.h"
#include "Engine/layout/format/Element.h"

#include <memory>

namespace engine::layout {

/// Tracks that play together.
struct Timeline {
    std::string name;
    std::string next;
    float duration = 0;
    bool loops = false;
    std::vector<Track> tracks;

    void seek(float time);
    /// The moment that follows `time` after `seconds`: wrapped when the timeline loops, else at most its end. A loop
    /// that `rests` stops where it is, and goes on from there once it no longer rests.
    float advanced(float time, float seconds, bool rests) const;
    /// Whether it is a loop that `rests`, and so stands still.
    bool isAtRest(bool rests) const { return loops && rests; }
};

/// Everything that moves in one instance of a layout.
struct Score {
    /// Owns the tracks' keys.
    std::shared_ptr<const Element> source;
    std::vector<Timeline> timelines;
    /// Unnamed; they run beside the timelines, and nobody waits for them.
    std::vector<Timeline> decorations;
    std::string autoplay;
    /// Seconds on stage.
    float age = 0;

    Timeline* find(std::string_view name);
};

} // namespace engine::layout

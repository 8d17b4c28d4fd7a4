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
    /// Seeks those tracks whose change would show (`Track::seekVisibly`).
    void seekVisibly(float time);
    /// The moment that follows `time` after `seconds`: wrapped when the timeline loops, else at most its end.
    float advanced(float time, float seconds) const;
};

/// Everything that moves in one instance of a layout.
struct Score {
    /// Owns the tracks' keys.
    std::shared_ptr<const Element> source;
    std::vector<Timeline> timelines;
    /// Unnamed; they run beside the timelines, and nobody waits for them.
    std::vector<Timeline> decorations;
    std::string autoplay;

    Timeline* find(std::string_view name);
};

} // namespace engine::layout

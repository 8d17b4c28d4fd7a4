#pragma once

#include "Engine/base/Ref.h"
#include "Engine/loop/Timers.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace layout {
struct Score;
struct Timeline;
} // namespace layout

/// Plays the named timelines of one layout instance, one at a time, while its root is on stage.
class Animator : public Ref, private TimerOwner {
public:
    /// Starts the decorations and the timeline that plays by itself.
    explicit Animator(std::unique_ptr<layout::Score> score);
    ~Animator() override;

    /// Starts the timeline from its beginning, in place of the one that plays; its first keys apply at once, and
    /// what the previous one animated is reset. An unknown name is an error line.
    void play(std::string_view timeline);
    /// Leaves the nodes as they are, and calls nobody.
    void stop();
    bool has(std::string_view timeline) const;
    float duration(std::string_view timeline) const;
    /// Empty when none plays.
    const std::string& playing() const;
    const std::string& lastFinished() const;

    /// Called at the end of any timeline that does not loop. It may replace itself or start a timeline.
    void setOnFinished(std::function<void()> callback);

    /// For the layout's root: time passes only on stage.
    void setOnStage(bool onStage);

private:
    void advance(float seconds);
    void finish();
    void updateTimer();

    std::unique_ptr<layout::Score> m_score;
    /// The timeline whose values the nodes show, also after its end.
    layout::Timeline* m_current = nullptr;
    float m_time = 0;
    std::vector<float> m_decorationTimes;
    std::string m_playing;
    std::string m_lastFinished;
    std::function<void()> m_onFinished;
    bool m_isFinishing = false;
    /// Whether the timeline that plays was started again by the callback at its own end.
    bool m_isReplay = false;
};

} // namespace engine

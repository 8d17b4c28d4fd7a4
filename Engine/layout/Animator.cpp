#include "Engine/layout/Animator.h"

#include "Engine/base/Log.h"
#include "Engine/layout/Score.h"
#include "Engine/loop/Rest.h"

namespace engine {
namespace {

/// A loop whose round lasts this long looks as smooth at the slow pace, once nobody is there.
constexpr float kSlowRoundSeconds = 1.2f;

/// What plays once, such as a fight's effects, keeps every frame, as does the start of a loop. A timeline that is
/// played again as it finishes is a loop too. At the slow pace, a slow loop's step that would hardly show waits.
void show(layout::Timeline& timeline, float time, bool isReplay = false)
{
    const bool loops = timeline.loops || isReplay;
    if (!loops || time == 0 || timeline.duration < kSlowRoundSeconds || !rest::isSlowPace())
        timeline.seek(time);
    else if (rest::isSlowStepDue())
        timeline.seekVisibly(time);
}

} // namespace

Animator::Animator(std::unique_ptr<layout::Score> score)
    : TimerOwner(this), m_score(std::move(score)), m_decorationTimes(m_score->decorations.size())
{
    pauseTimers();
    for (layout::Timeline& decoration : m_score->decorations)
        decoration.seek(0);
    if (!m_score->autoplay.empty())
        play(m_score->autoplay);
    updateTimer();
}

Animator::~Animator() = default;

void Animator::play(std::string_view name)
{
    layout::Timeline* timeline = m_score->find(name);
    if (!timeline) {
        log::error("the layout has no timeline \"{}\"", name);
        return;
    }
    if (m_current) {
        for (layout::Track& track : m_current->tracks)
            track.reset();
    }
    m_isReplay = m_isFinishing && timeline == m_current;
    m_current = timeline;
    m_playing = timeline->name;
    m_time = 0;
    timeline->seek(0);
    updateTimer();
}

void Animator::stop()
{
    m_playing.clear();
    updateTimer();
}

bool Animator::has(std::string_view name) const
{
    return m_score->find(name) != nullptr;
}

float Animator::duration(std::string_view name) const
{
    const layout::Timeline* timeline = m_score->find(name);
    return timeline ? timeline->duration : 0;
}

const std::string& Animator::playing() const
{
    return m_playing;
}

const std::string& Animator::lastFinished() const
{
    return m_lastFinished;
}

void Animator::setOnFinished(std::function<void()> callback)
{
    m_onFinished = std::move(callback);
}

void Animator::setOnStage(bool onStage)
{
    if (onStage)
        resumeTimers();
    else
        pauseTimers();
}

void Animator::advance(float seconds)
{
    bool isStill = true;
    for (std::size_t i = 0; i < m_decorationTimes.size(); ++i) {
        layout::Timeline& decoration = m_score->decorations[i];
        float& time = m_decorationTimes[i];
        if (time < decoration.duration) {
            time = decoration.advanced(time, seconds);
            show(decoration, time);
            isStill = isStill && time >= decoration.duration;
        }
    }
    // What has played out asks for no more frames, until a timeline is played.
    if (m_playing.empty()) {
        if (isStill)
            stopAllTimers();
        return;
    }

    m_time = m_current->advanced(m_time, seconds);
    show(*m_current, m_time, m_isReplay);
    if (!m_current->loops && m_time >= m_current->duration)
        finish();
}

void Animator::finish()
{
    m_lastFinished = m_playing;
    if (m_current->next.empty())
        stop();
    else
        play(m_current->next);

    // A copy, since the callback may replace itself.
    if (const auto callback = m_onFinished) {
        // The callback may let go of the last hold on this animator.
        const RefPtr<const Animator> keep(this);
        m_isFinishing = true;
        callback();
        m_isFinishing = false;
    }
}

void Animator::updateTimer()
{
    if (m_playing.empty() && m_decorationTimes.empty())
        stopAllTimers();
    else
        startTimer("advance", Timing::everyFrame(), [this](float seconds) { advance(seconds); });
}

} // namespace engine

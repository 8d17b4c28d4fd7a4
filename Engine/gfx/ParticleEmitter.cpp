#include "Engine/gfx/ParticleEmitter.h"

#include "Engine/loop/Random.h"
#include "Engine/loop/Rest.h"

#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 500;
/// Particles slower than this many points a second move by no more than one at so many steps a second.
constexpr float kDriftRate = 15;

bool drifts(const ParticleSettings& settings)
{
    return settings.duration < 0 && settings.speed <= kDriftRate && settings.gravity == Vec2();
}

/// Endless drifting specks would otherwise have the screen redrawn in every frame.
Timing timingOf(const ParticleSettings& settings)
{
    return drifts(settings) ? Timing::every(1 / kDriftRate) : Timing::everyFrame();
}

float around(float middle, float range)
{
    return middle + range * random::real(-0.5f, 0.5f);
}

} // namespace

ParticleEmitter::ParticleEmitter(RefPtr<Picture> picture, const ParticleSettings& settings)
    : m_picture(std::move(picture)), m_settings(settings)
{
    restart();
}

void ParticleEmitter::restart()
{
    if (!m_particles.empty())
        markChanged();
    m_particles.clear();
    m_emitting = true;
    m_elapsed = 0;
    m_due = float(m_settings.burst);
    m_unshown = 0;
    startTimer(&ParticleEmitter::advance, timingOf(m_settings));
}

void ParticleEmitter::advance(float seconds)
{
    // Endless particles are decoration: a second after the last input, they keep the slow pace of the other
    // decorations. Drifting ones keep a pace of their own at all times.
    if (m_settings.duration < 0 && !drifts(m_settings) && !rest::isSlowStepDue()) {
        m_unshown += seconds;
        return;
    }
    seconds += std::exchange(m_unshown, 0.0f);

    // Particles that are out move, age and go; new ones come.
    if (!m_particles.empty())
        markChanged();
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity += m_settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (m_emitting) {
        m_due = std::min(m_due + m_settings.rate * seconds, float(kMostParticles - m_particles.size()));
        for (; m_due >= 1; --m_due)
            emit();
        if (!m_particles.empty())
            markChanged();
        m_elapsed += seconds;
        m_emitting = m_settings.duration < 0 || m_elapsed < m_settings.duration;
    } else if (m_particles.empty()) {
        stopTimer(&ParticleEmitter::advance);
    }
}

void ParticleEmitter::emit()
{
    const auto varied = [this](float value) { return value * around(1, 2 * m_settings.variance); };
    const float angle = around(m_settings.direction, m_settings.spread) * std::numbers::pi_v<float> / 180;
    const Particle particle{.position = {around(0, m_settings.area.width), around(0, m_settings.area.height)},
                            .velocity = Vec2(std::sin(angle), std::cos(angle)) * varied(m_settings.speed),
                            .scale = varied(1),
                            .life = varied(m_settings.life)};
    if (particle.life > 0)
        m_particles.push_back(particle);
}

void ParticleEmitter::draw(Canvas& canvas)
{
    if (!m_picture)
        return;
    for (const Particle& particle : m_particles) {
        const float way = particle.age / particle.life;
        const float side = std::lerp(m_settings.startSize, m_settings.endSize, way) * particle.scale;
        const Size shown(side, side);
        canvas.picture(m_picture, {{}, m_picture->size()}, {particle.position - shown.center(), shown},
                       mix(m_settings.startColor, m_settings.endColor, way), m_settings.blend);
    }
}

} // namespace engine

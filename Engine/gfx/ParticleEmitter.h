#pragma once

#include "Engine/gfx/Canvas.h"
#include "Engine/scene/Node.h"

namespace engine {

/// How an emitter's particles are born, move and fade. Lengths are in points and times in seconds.
struct ParticleSettings {
    static constexpr float kForever = -1;

    /// Particles per second.
    float rate = 20;
    /// Particles let out at once at the start.
    int burst = 0;
    /// For how long it emits.
    float duration = kForever;
    float life = 1;
    /// They are born anywhere in a box of this size around the emitter's position.
    Size area;
    /// In degrees, clockwise from straight up, give or take half of `spread`.
    float direction = 0;
    float spread = 360;
    float speed = 60;
    Vec2 gravity;
    /// The part by which life, speed and size differ from one particle to the next.
    float variance = 0.3f;
    float startSize = 24;
    float endSize = 8;
    Color startColor;
    Color endColor = color::White.withAlpha(0);
    Blend blend = Blend::Add;
};

/// Lets out small copies of a picture. It starts by itself when it comes on stage.
class ParticleEmitter : public Node {
public:
    explicit ParticleEmitter(RefPtr<Picture> picture, const ParticleSettings& settings = {});

    /// Drops the particles and emits from the start.
    void restart();
    /// Emits no more; the particles that are out finish their lives.
    void stop() { m_emitting = false; }
    std::size_t particleCount() const { return m_particles.size(); }

protected:
    void draw(Canvas& canvas) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float scale;
        float life;
        float age = 0;
    };

    void advance(float seconds);
    void emit();

    RefPtr<Picture> m_picture;
    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    bool m_emitting = false;
    float m_elapsed = 0;
    float m_due = 0;
    /// The time that passed since the last step was shown, while the slow pace waits.
    float m_unshown = 0;
};

} // namespace engine

/*
 * Declares the particle effect's settings, its live particles and the controls that start, stop
 * and empty it. The public fields are settings read while it runs; the private ones hold the state
 * that Play resets and OnUpdate advances.
 */
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace engine {

// A burst-and-stream particle effect, simulated here and drawn as billboards on the desktop.
class ParticleSystem : public Behaviour {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        // Seconds since birth; the particle is removed once this reaches `life`.
        float age = 0.0f;
        float life = 1.0f;
        float size = 0.1f;
    };

    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    float startLifetime = 0.8f;
    float startSpeed = 2.0f;
    float startSize = 0.1f;
    Color startColor = Color::white();
    float rateOverTime = 0.0f;
    // Fired on Play and again at each loop, on top of rateOverTime.
    int burstCount = 20;
    float gravityModifier = 0.5f;
    float spread = 1.0f;  // 0 along the forward, 1 in every direction
    int maxParticles = 200;

    void OnCreate() override;
    void OnUpdate() override;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear();
    bool isPlaying() const { return playing_; }
    // Unlike !isPlaying(), this waits until the last particle has gone.
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool isEmitting() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    static void Reflect(TypeBuilder<ParticleSystem>& r);

private:
    void Emit(int count);
    bool playing_ = false;
    float elapsed_ = 0.0f;
    // Fraction of a particle owed by rateOverTime but not yet emitted.
    float emitDebt_ = 0.0f;
    std::vector<Particle> particles_;
};

}  // namespace engine

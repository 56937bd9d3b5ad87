/*
 * Simulates particles on the CPU. Play starts the clock and fires a burst, OnUpdate adds the
 * steady stream and then moves, ages and removes particles, and both create them through Emit,
 * which enforces the cap. Stopping ends emission only, so particles already in flight live out
 * their time.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/time/Time.h"

namespace engine {

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& r) {
    r.Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("spread", &ParticleSystem::spread)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::OnCreate() {
    if (playOnAwake) Play();
}

// Restarts the clock but keeps live particles, which still count towards maxParticles and can
// shorten the new burst.
void ParticleSystem::Play(bool withChildren) {
    playing_ = true;
    elapsed_ = 0.0f;
    emitDebt_ = 0.0f;
    Emit(burstCount);
    if (!withChildren) return;
    for (Transform* c : transform()->children()) {
        for (auto* p : c->gameObject()->GetComponents<ParticleSystem>()) p->Play(true);
    }
}

void ParticleSystem::Stop(bool withChildren) {
    playing_ = false;
    if (!withChildren) return;
    for (Transform* c : transform()->children()) {
        for (auto* p : c->gameObject()->GetComponents<ParticleSystem>()) p->Stop(true);
    }
}

void ParticleSystem::Clear() { particles_.clear(); }

// Position, speed, lifetime and size are fixed at birth: moving the object or changing the start
// fields later affects only new particles.
void ParticleSystem::Emit(int count) {
    Vector3 origin = transform()->position();
    Vector3 forward = transform()->forward();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // Blends the forward with a random direction; spread 0 gives a straight jet, 1 a full
        // sphere.
        Vector3 dir = (forward * (1.0f - spread) + Random::onUnitSphere() * spread).normalized();
        particles_.push_back({origin, dir * startSpeed, 0.0f, startLifetime, startSize});
    }
}

void ParticleSystem::OnUpdate() {
    float dt = Time::deltaTime();
    if (playing_) {
        elapsed_ += dt;
        // Carries the fraction of a particle over to later frames. At 10 a second and 0.05 s
        // frames the debt grows by 0.5, so one particle appears every second frame instead of
        // none.
        emitDebt_ += rateOverTime * dt;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
        if (elapsed_ >= duration) {
            if (loop) {
                elapsed_ = 0.0f;
                Emit(burstCount);
            } else {
                playing_ = false;
            }
        }
    }
    // Runs outside the playing test so that particles left after Stop still move and expire.
    if (particles_.empty()) return;
    // Already multiplied by dt, so it is this frame's change in velocity: at the default modifier
    // 0.5 and dt 0.1, about -0.49 upwards.
    Vector3 g = Vector3{0, -9.81f, 0} * gravityModifier * dt;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += g;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

HC_REGISTER_TYPE(ParticleSystem, Behaviour)

}  // namespace engine

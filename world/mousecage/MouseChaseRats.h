/*
 * Joins a list of mice, gathered once, to a catch count that is checked against the size of that
 * list. Run and Stop act on the whole list, while OnKvEvent deals with a single mouse.
 */
#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/mousecage/MouseChaseRatsEvent.h"

namespace engine {
class AudioClip;
class ParticleSystem;
class Template;
}  // namespace engine

class MouseChaseRat;

// The cage's mice as a group: lets them all out, brings them all back, and counts the catches; the
// last one raises MouseCageEvent::AllRatsCaught.
class MouseChaseRats : public engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<MouseChaseRatsEvent> {
public:
    static void Reflect(engine::TypeBuilder<MouseChaseRats>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(MouseChaseRatsEvent kvEventData) override;

    void Run();
    void Stop();
    void ResetCount() { _ratsDetectCount = 0; }

    int target() const { return _ratsDetectTarget; }
    int caught() const { return _ratsDetectCount; }
    const std::vector<engine::Ref<MouseChaseRat>>& rats() const { return _rats; }

    engine::Ref<engine::Template> collectEffect;
    engine::Ref<engine::AudioClip> collectSound1;
    engine::Ref<engine::AudioClip> collectSound2;

private:
    void FindRats();

    // Entries can become null when a mouse is destroyed, so loops test each one before use.
    std::vector<engine::Ref<MouseChaseRat>> _rats;
    int _ratsDetectTarget = 0;
    // Grows only in OnKvEvent; Run, Stop and ResetCount put it back to zero.
    int _ratsDetectCount = 0;
    engine::Ref<engine::ParticleSystem> _collectEffect;
    // Never cleared, so mice added under the cage later do not join.
    bool _found = false;
};

#pragma once

#include <string>

#include "core/events/IKvEventListener.h"
#include "core/events/KvGameEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CallbackList.h"

namespace Korvane::Tools::Events {

// Runs its wired callbacks when a game event of its name is raised, while it is enabled.
class KvEventListener : public engine::Behaviour, public IKvEventListener<KvGameEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvEventListener>& r);

    void OnEnable() override;
    void OnDisable() override;

    void OnKvEvent(KvGameEvent kvEventData) override;

private:
    std::string eventName;
    engine::CallbackList<> onKvGameEvent;
};

}  // namespace Korvane::Tools::Events

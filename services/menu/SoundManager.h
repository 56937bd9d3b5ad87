#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/audio/KvSoundManager.h"
#include "framework/ui/KvUIButtonEvent.h"

// The framework's sound manager plus a click for every button press, chosen by the button's class.
class SoundManager : public KvSoundManager, public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    void OnEnable() override;
    void OnDisable() override;

    using KvSoundManager::OnKvEvent;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;
};

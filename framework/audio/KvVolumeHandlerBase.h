#pragma once

#include "core/base/KvBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Slider.h"

// A volume slider's handler: hears the slider's changes while enabled.
class KvVolumeHandlerBase : public KvBehaviour {
public:
    static void Reflect(engine::TypeBuilder<KvVolumeHandlerBase>& r);

    void OnEnable() override;
    void OnDisable() override;

    virtual void HandleSliderValueChangedEvent(float value) = 0;

protected:
    KvVolumeHandlerBase() = default;

    engine::Ref<engine::Slider> slider;
};

// Shows the stored music volume on its first frame and asks the sound manager to store changes.
class KvMusicVolumeHandler : public KvVolumeHandlerBase {
public:
    void OnStart() override;
    void HandleSliderValueChangedEvent(float value) override;
};

class KvSoundVolumeHandler : public KvVolumeHandlerBase {
public:
    void OnStart() override;
    void HandleSliderValueChangedEvent(float value) override;
};

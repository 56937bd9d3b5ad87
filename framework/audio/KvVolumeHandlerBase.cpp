/*
 * Connects volume sliders to the stored music and sound volumes. The base class handles the
 * subscription, and the two derived classes choose which volume to show and which event to raise.
 */
#include "framework/audio/KvVolumeHandlerBase.h"

#include "framework/audio/KvSoundManager.h"
#include "framework/audio/KvSoundManagerEvent.h"

void KvVolumeHandlerBase::Reflect(engine::TypeBuilder<KvVolumeHandlerBase>& r) {
    r.Field("slider", &KvVolumeHandlerBase::slider);
}

void KvVolumeHandlerBase::OnEnable() {
    // The pointer names a virtual method, so the call reaches the derived handler. OnDisable must
    // pass the same pair to remove it.
    if (slider) slider->onValueChanged.AddListener(this, &KvVolumeHandlerBase::HandleSliderValueChangedEvent);
}

void KvVolumeHandlerBase::OnDisable() {
    if (slider)
        slider->onValueChanged.RemoveListener(this, &KvVolumeHandlerBase::HandleSliderValueChangedEvent);
}

void KvMusicVolumeHandler::OnStart() {
    // Setting the value without notifying keeps the handler from storing the volume it has just
    // read.
    if (slider) slider->SetValueWithoutNotify(KvSoundManager::MusicVolume());
}

void KvMusicVolumeHandler::HandleSliderValueChangedEvent(float value) {
    KvSoundManagerEvent::SetMusicVolume(value);
}

void KvSoundVolumeHandler::OnStart() {
    if (slider) slider->SetValueWithoutNotify(KvSoundManager::SoundsVolume());
}

void KvSoundVolumeHandler::HandleSliderValueChangedEvent(float value) {
    KvSoundManagerEvent::SetSoundVolume(value);
}

HC_REGISTER_TYPE(KvVolumeHandlerBase, KvBehaviour)
HC_REGISTER_TYPE(KvMusicVolumeHandler, KvVolumeHandlerBase)
HC_REGISTER_TYPE(KvSoundVolumeHandler, KvVolumeHandlerBase)

/*
 * Listens for alert events while enabled and switches the alert object to match, so a request
 * raised while this component is disabled is missed.
 */
#include "world/granny/GrannyRunAlertUI.h"

#include "core/events/RegisterEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/SceneObject.h"
#include "framework/audio/KvSoundManagerEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void GrannyRunAlertUI::Reflect(engine::TypeBuilder<GrannyRunAlertUI>& r) {
    r.Field("runObject", &GrannyRunAlertUI::runObject).Field("sound", &GrannyRunAlertUI::sound);
}

void GrannyRunAlertUI::OnEnable() {
    RegisterEvent::KvEventStartListening<GrannyRunAlertUIEvent>(this);
}

void GrannyRunAlertUI::OnDisable() {
    RegisterEvent::KvEventStopListening<GrannyRunAlertUIEvent>(this);
}

void GrannyRunAlertUI::OnKvEvent(GrannyRunAlertUIEvent kvEventData) {
    if (runObject) runObject->SetActive(kvEventData.Enable);
    // The sound follows each enabling event, even when the alert is already showing; hiding it is
    // silent. Either reference may be left unset.
    if (kvEventData.Enable && sound) KvSoundManagerEvent::PlayOneShot(sound.get());
}

HC_REGISTER_TYPE(GrannyRunAlertUI, engine::Behaviour)

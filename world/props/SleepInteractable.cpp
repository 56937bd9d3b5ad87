/*
 * Turns an interaction into a timed ring fill, and the end of that fill into a sleep request. The
 * base class owns the tween and the request, while each derived class supplies only the scene
 * name, read when the fill completes. Eases pass through reflection as names and are parsed into
 * enum values.
 */
#include "world/props/SleepInteractable.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "services/game/GameManager.h"
#include "world/player/PlayerSleepEvent.h"

void SleepInteractable::Reflect(engine::TypeBuilder<SleepInteractable>& r) {
    r.Field("fillerImage", &SleepInteractable::fillerImage)
        .Field("fillDuration", &SleepInteractable::fillDuration)
        .Property("fillEase", &SleepInteractable::FillEaseName, &SleepInteractable::SetFillEaseName);
}

void SleepInteractable::SetFillEaseName(std::string name) {
    fillEase = engine::ParseEaseOrFail(name);
}

GameManager* SleepInteractable::Manager() { return GameManager::Get(); }

void SleepInteractable::OnStart() {
    Interactable::OnStart();
    SetFill(0.0f);
}

void SleepInteractable::SetFill(float value) {
    // The image is optional: without it the tween still runs for its full duration and still ends
    // in sleep.
    if (fillerImage) fillerImage->SetFillAmount(value);
}

void SleepInteractable::OnInteract() {
    Interactable::OnInteract();
    // A repeated use replaces the running fill, so two tweens never write the ring together. The
    // new one's getter reads the fill the ring shows now.
    _tween.Kill();
    engine::Ref<SleepInteractable> self(this);
    _tween = engine::Tween::To<float>(
                 this, [self] { return self && self->fillerImage ? self->fillerImage->fillAmount() : 0.0f; },
                 [self](float v) {
                     if (self) self->SetFill(v);
                 },
                 1.0f, fillDuration)
                 .SetEase(fillEase)
                 .OnComplete([self] {
                     if (self) PlayerSleepEvent::Sleep(false, false, self->SceneToLoad(), true);
                 });
}

void DressUpCloset::Reflect(engine::TypeBuilder<DressUpCloset>& /*r*/) {}

std::string DressUpCloset::SceneToLoad() const { return Manager()->DressupSceneName(); }

void Sleepable::Reflect(engine::TypeBuilder<Sleepable>& /*r*/) {}

std::string Sleepable::SceneToLoad() const { return Manager()->GameplaySceneName(); }

HC_REGISTER_TYPE(SleepInteractable, Interactable)
HC_REGISTER_TYPE(DressUpCloset, SleepInteractable)
HC_REGISTER_TYPE(Sleepable, SleepInteractable)

/*
 * Answers hit-text events by projecting the world position through the main camera, placing a copy
 * of the template at that screen point and playing the text on it. It listens only between enable
 * and disable.
 */
#include "framework/kits/KvHitTextLauncher.h"

#include "core/events/KvEventManager.h"
#include "engine/object/Objects.h"

using Korvane::Tools::Events::KvEventManager;

void KvHitTextLauncher::Reflect(engine::TypeBuilder<KvHitTextLauncher>& r) {
    r.Field("hitTextTemplate", &KvHitTextLauncher::hitTextTemplate)
        .Field("parent", &KvHitTextLauncher::parent);
}

void KvHitTextLauncher::OnStart() {
    // Looked up once, so a camera that becomes the main one later is not picked up.
    _mainCamera = engine::Camera::main();
}

void KvHitTextLauncher::OnEnable() {
    KvEventManager::AddListener<KvHitTextEvent>(this);
}

void KvHitTextLauncher::OnDisable() {
    KvEventManager::RemoveListener<KvHitTextEvent>(this);
}

void KvHitTextLauncher::OnKvEvent(KvHitTextEvent kvEventData) {
    if (!_mainCamera || !hitTextTemplate) return;
    const engine::Vector3 screen = _mainCamera->WorldToScreenPoint(kvEventData.Pos);
    engine::SceneObject* copy =
        engine::Instantiate(hitTextTemplate.get(), screen, engine::Quaternion::identity(), parent.get());
    // Searched among the children too, so the template's root need not carry the HitText itself.
    HitText* hit = copy ? copy->GetComponentInChildren<HitText>() : nullptr;
    if (!hit) return;
    hit->SetText(kvEventData.Text);
    hit->PlayEffect();
}

HC_REGISTER_TYPE(KvHitTextLauncher, engine::Behaviour)

/*
 * Passes the level manager's static completion signal on to callbacks wired on this component,
 * subscribing only between enable and disable.
 */
#include "framework/flow/KvOnLevelComplete.h"

#include "framework/flow/KvLevelManager.h"

void KvOnLevelComplete::Reflect(engine::TypeBuilder<KvOnLevelComplete>& r) {
    r.Field("onLevelComplete", &KvOnLevelComplete::onLevelComplete);
}

void KvOnLevelComplete::OnEnable() {
    KvLevelManager::onLevelComplete.AddListener({this, &KvOnLevelComplete::OnLevelCompleted});
}

void KvOnLevelComplete::OnDisable() {
    // Names the same object and method as the subscription in OnEnable, since that pair is what
    // identifies the listener.
    KvLevelManager::onLevelComplete.RemoveListener({this, &KvOnLevelComplete::OnLevelCompleted});
}

void KvOnLevelComplete::OnLevelCompleted() {
    onLevelComplete.Invoke();
}

HC_REGISTER_TYPE(KvOnLevelComplete, engine::Behaviour)

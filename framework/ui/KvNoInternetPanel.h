#pragma once

#include "core/base/KvBehaviour.h"
#include "core/events/IKvEventListener.h"
#include "engine/object/SceneObject.h"
#include "framework/flow/KvNoInternetPanelEvent.h"

// Shows `panel` while the connectivity check reports no internet. A panel that starts listening
// after the last change learns the state only at the next one.
class KvNoInternetPanel : public KvBehaviour,
                          public Korvane::Tools::Events::IKvEventListener<KvNoInternetPanelEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvNoInternetPanel>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvNoInternetPanelEvent kvEventData) override;

    engine::Ref<engine::SceneObject> panel;
};

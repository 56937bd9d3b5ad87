#pragma once

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "framework/ui/KvUIPanelBase.h"

// Shows and hides `panelObject`. A panel that listens for records should show an object other than
// its own, so hiding it does not stop the listening.
class KvUIPanel : public KvUIPanelBase {
public:
    static void Reflect(engine::TypeBuilder<KvUIPanel>& r);

    void EnablePanel() override;
    void DisablePanel() override;
    // Goes through the object, so a subclass's overrides run.
    void Activate(bool state) override;

    void OnEnable() override {}
    void OnDisable() override {}

    engine::Ref<engine::SceneObject> panelObject;
};

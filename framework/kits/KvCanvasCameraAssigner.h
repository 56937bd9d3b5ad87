#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"
#include "framework/kits/KvCameraAssignerBase.h"

// Makes a canvas (its own, when `canvas` is unset) render through the assigned camera.
class KvCanvasCameraAssigner : public KvCameraAssignerBase {
public:
    static void Reflect(engine::TypeBuilder<KvCanvasCameraAssigner>& r);

    void AssignCamera(KvCameraBase* cameraToAssign) override;

    engine::Ref<engine::Canvas> canvas;
    // Editor-only message switch.
    bool enableEditorLogs = false;
};

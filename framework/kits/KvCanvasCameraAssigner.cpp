/*
 * Puts the answering camera on a canvas as its world camera. If several cameras answer, the last
 * one stays.
 */
#include "framework/kits/KvCanvasCameraAssigner.h"

#include "engine/render/Camera.h"
#include "framework/kits/KvCameraBase.h"

void KvCanvasCameraAssigner::Reflect(engine::TypeBuilder<KvCanvasCameraAssigner>& r) {
    r.Field("canvas", &KvCanvasCameraAssigner::canvas)
        .Field("enableEditorLogs", &KvCanvasCameraAssigner::enableEditorLogs);
}

void KvCanvasCameraAssigner::AssignCamera(KvCameraBase* cameraToAssign) {
    // A canvas set in the field wins over one on the same object; with neither, or with a null
    // camera, nothing is written.
    engine::Canvas* target = canvas ? canvas.get() : GetComponent<engine::Canvas>();
    if (!target || !cameraToAssign) return;
    target->worldCamera = cameraToAssign->GetComponent<engine::Camera>();
}

HC_REGISTER_TYPE(KvCanvasCameraAssigner, KvCameraAssignerBase)

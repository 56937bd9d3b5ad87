#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/kits/KvCameraTypes.h"

class KvCameraBase;

// Asks, each time it is enabled, for the cameras of `assignToCamera` that are enabled at that moment.
class KvCameraAssignerBase : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvCameraAssignerBase>& r);

    void OnEnable() override { AssignMe(); }
    virtual void AssignMe();
    virtual void AssignCamera(KvCameraBase* cameraToAssign) = 0;

    KvCameraTypes assignToCamera = KvCameraTypes::UICamera;

protected:
    KvCameraAssignerBase() = default;
};

/*
 * Describes a request to cameras: a kind, the type it is addressed to, and one payload field per
 * kind. The static raisers fill and send a single private record.
 */
#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "framework/kits/KvCameraTypes.h"

class KvCameraAssignerBase;

enum class KvCameraEvents : uint8_t { SetType = 0, SetPosition = 1, SetRotation = 2, AssignCamera = 3 };

// A request to the cameras of one type.
struct KvCameraEvent {
    KvCameraEvents Event{};
    KvCameraTypes CameraType{};
    // Meaningful for SetType alone: CameraType says which cameras are addressed, this one what
    // they become.
    KvCameraTypes CameraTypeToSet{};
    engine::Vector3 Position;
    engine::Quaternion Rotation;
    engine::Ref<KvCameraAssignerBase> CameraAssigner;

    static void SetType(KvCameraTypes cameraType, KvCameraTypes cameraTypeToSet);
    static void SetPosition(KvCameraTypes cameraType, engine::Vector3 pos);
    static void SetRotation(KvCameraTypes cameraType, engine::Quaternion rot);
    static void AssignCamera(KvCameraTypes cameraType, KvCameraAssignerBase* cameraAssigner);

private:
    static KvCameraEvent _e;
};

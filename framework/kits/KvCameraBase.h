#pragma once

#include <functional>

#include "core/base/KvBehaviour.h"
#include "core/events/IKvEventListener.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "framework/kits/KvCameraEvent.h"
#include "framework/kits/KvCameraTypes.h"

// A camera addressed by its type: it moves, turns, retypes itself and hands itself to assigners.
class KvCameraBase : public KvBehaviour, public Korvane::Tools::Events::IKvEventListener<KvCameraEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvCameraBase>& r);

    // Records addressed to another type are ignored; unknown kinds too.
    void OnKvEvent(KvCameraEvent kvEventData) override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void SetCameraType(KvCameraTypes cameraType) { _cameraType = cameraType; }
    virtual void SetPosition(engine::Vector3 position);
    virtual void SetRotation(engine::Quaternion rotation);
    virtual void SetFOV(float value, bool useTween) = 0;

protected:
    explicit KvCameraBase(KvCameraTypes cameraType) : _cameraType(cameraType) {}

    KvCameraTypes CameraType() const { return _cameraType; }
    void SetCameraTypeValue(KvCameraTypes cameraType) { _cameraType = cameraType; }

    struct FovTweenSettings {
        float duration;
        bool durationAsSpeed;
        engine::Ease ease;
    };
    // Sets a field of view at once, or tweens it (replacing `tween` without completing it); raises the
    // aim camera's OnFOVSet notice when the value is in place.
    void ApplyFieldOfView(float value, bool useTween, const std::function<float()>& get,
                          const std::function<void(float)>& set, engine::TweenHandle& tween,
                          FovTweenSettings settings);

private:
    KvCameraTypes _cameraType;
};

#pragma once

#include <cstdint>
#include <string>

#include "core/events/IKvEventListener.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

enum class KvSwipeAndClickControllerEvents : int32_t {
    EnableDisable = 0,
    ChangeTag = 1,
    Swipe = 2,
    Click = 3
};
enum class SwipeType : int32_t { SwipeUp = 0, SwipeDown = 1, SwipeRight = 2, SwipeLeft = 3 };

struct KvSwipeAndClickControllerEvent {
    KvSwipeAndClickControllerEvents Event{};
    ::SwipeType SwipeType{};
    bool Enable = false;
    std::string Tag;
    engine::Ref<engine::SceneObject> SelectedSceneObject;
    engine::Vector3 WorldPosition;

    // Switches the swipe controller (the name is as declared).
    static void EnableClickToHold(bool state);
    static void ChangeTag(std::string tag);
    static void Swipe(::SwipeType swipeType, engine::SceneObject* go, engine::Vector3 worldPos);
    static void Click(engine::SceneObject* go, engine::Vector3 worldPos);

private:
    static KvSwipeAndClickControllerEvent _e;
};

// A press and release on a tagged object is a click; a drag of at least `minSwipeDistance` pixels is
// one swipe (up, down, right or left), after which the release clicks nothing.
class KvSwipeAndClickController
    : public engine::Behaviour,
      public Korvane::Tools::Events::IKvEventListener<KvSwipeAndClickControllerEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvSwipeAndClickController>& r);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnKvEvent(KvSwipeAndClickControllerEvent kvEventData) override;

    // The swipe for a drag, or none on the exact diagonals.
    static bool Classify(engine::Vector2 delta, ::SwipeType& type);

    bool isEnabled = true;
    int layersToHit = engine::kAllLayers;
    bool tagFilter = true;
    std::string tagToFilter = "Swipeable";
    float minSwipeDistance = 50.0f;

private:
    engine::Vector3 PointerWorldPoint() const;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::SceneObject> _selectedObject;
    engine::Vector2 _initialMousePos;
    bool _isSwipeDetected = false;
};

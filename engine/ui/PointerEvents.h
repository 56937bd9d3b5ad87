#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

namespace engine {

class SceneObject;
class Graphic;

// What the pointer hit: the top-most tap target under it.
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition;
    int sortingOrder = 0;
    int depth = 0;
    bool isValid() const { return gameObject.alive(); }
};

// One pointer interaction from press to release, handed to every handler along the way. Positions
// are screen pixels, origin bottom-left.
struct PointerEventData {
    int button = 0;
    Vector2 position;
    // Movement since the previous frame of this interaction.
    Vector2 delta;
    Vector2 pressPosition;
    // Real time at the press, and presses in a row on the same target.
    float clickTime = 0.0f;
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;

    // The object whose down (or, failing that, click) handler took the press.
    Ref<SceneObject> pointerPress;
    // The object under the pointer at the press, before looking for a handler.
    Ref<SceneObject> rawPointerPress;
    // The object whose drag handler follows this interaction.
    Ref<SceneObject> pointerDrag;
    RaycastResult pointerPressRaycast;
    RaycastResult pointerCurrentRaycast;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

// Marker for every handler interface; components implement the ones they care about.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// Press and release over the same handler, without a drag taking the press away.
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

// Called on every frame the pointer moves while a drag is under way.
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine

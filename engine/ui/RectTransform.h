#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"

namespace engine {

class Canvas;
class SceneObject;

enum class RectAxis { Horizontal, Vertical };

// A transform laid out as a rectangle inside its parent's rectangle. Anchors are fractions of the
// parent rect; the pivot is a fraction of this rect; `anchoredPosition` places the pivot relative to
// the anchor reference point; `sizeDelta` is the size beyond the anchors' span. Local position
// follows from those and the parent rect, and stays in step when the parent's rect changes. Code that
// writes the local or world position directly moves the anchored position with it.
class RectTransform : public Transform {
public:
    // The object's rect transform, swapping its plain transform for one when needed (objects built in
    // code; content names the type under "transform").
    static RectTransform* Ensure(SceneObject* obj);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);
    // Keeps the anchors and sets the size along one axis.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // This rect in its own local space: the pivot is at the origin.
    Rect rect() const;
    // Corners in world space, counter-clockwise from the lower left.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    // The canvas this rect is drawn on (nearest enabled one up the hierarchy), and its root.
    Canvas* canvas() const;
    // The bounding box of this rect on screen, in pixels from the lower-left corner; empty when it is
    // not on a canvas that can be placed on screen.
    Rect screenRect() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The screen point in this rect's local space; false when the rect cannot be placed on screen.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const;

    // The parent's rect changed: keep the anchored position, move to the new place.
    void OnParentRectChanged();

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Takes in a local position written behind this rect's back.
    void Sync() const;
    // Writes the local position from the layout values and updates the children.
    void Apply();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    mutable Vector3 lastLocal_;
    mutable const Transform* lastParent_ = nullptr;
    mutable Rect parentRectAtLayout_;
    mutable bool synced_ = false;
};

}  // namespace engine

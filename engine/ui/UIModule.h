#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Canvas;
class Graphic;
class Selectable;
class InputField;
class SceneObject;

// One graphic to draw, in the order the renderer should draw them (back to front).
struct UiDrawItem {
    Ref<Graphic> graphic;
    Rect screenRect;
    Color color;  // final colour: tint and group alpha applied
    bool clipped = false;
    Rect clip;  // screen rect to clip to when `clipped`
    int sortingOrder = 0;
    bool overlay = true;  // on a screen-space overlay canvas (else camera or world space)
};

// The event system: fits screen-space canvases to the screen, then each frame reads the pointer
// (mouse button 0 or the first touch) and routes press, release, click and drag to the top-most tap
// target under it. Top-most: overlay canvases before others, then the higher canvas sorting order,
// then the later root canvas in the hierarchy, then the later graphic within the canvas (children
// over parents, later siblings over earlier ones). Graphics under a canvas group that does not block
// taps are passed over; a target still takes the tap when its button is not interactable (the button
// just does nothing), so nothing underneath reacts either.
class UIModule : public EngineModule {
public:
    // Null when no engine runs.
    static UIModule* Current();

    void OnAttach(Engine& engine) override;
    void OnInputPhase(float unscaledDt) override;
    void OnEndOfFrame() override;

    // Pixels the pointer must travel from the press before a drag begins.
    float dragThreshold = 10.0f;

    // Every tap target under the point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    RaycastResult Raycast(Vector2 screenPoint) const;
    // Every visible graphic of the active canvases, back to front: world and camera canvases first,
    // then overlay ones, each by sorting order, then hierarchy order. Graphics whose final alpha is 0
    // or that lie wholly outside their mask are left out.
    std::vector<UiDrawItem> DrawList() const;
    // A tap target is under the pointer now (for world input that must not react through the UI).
    bool IsPointerOverUI() const;
    // The interaction under way, from press to release.
    const PointerEventData* currentPointer() const { return pressed_ ? &pointer_ : nullptr; }

    // The object last pressed that accepts selection (a text input takes the keyboard).
    SceneObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(SceneObject* obj);

    // Text typed on the keyboard (the front end's text events), for the focused text input.
    void TypeText(const std::string& utf8);

    // World-space canvases reach the screen through a camera; the renderer installs the projection.
    using WorldToScreenFn = std::function<bool(const Canvas& canvas, Vector3 world, Vector2& screen)>;
    void SetWorldToScreen(WorldToScreenFn fn) { worldToScreen_ = std::move(fn); }
    bool WorldToScreen(const Canvas& canvas, Vector3 world, Vector2& screen) const;

    Vector2 screenSize() const;

    // Bookkeeping by the components themselves.
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void Register(Selectable* selectable);
    void Unregister(Selectable* selectable);
    const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }

    // Frame steps, public so a front end without the usual phases can drive them.
    void UpdateCanvases();
    void ProcessPointer(Vector2 position, bool down, bool held, bool up, float now);

private:
    void Press(Vector2 position, float now);
    void Move(Vector2 position);
    void Release(Vector2 position);
    InputField* FocusedField() const;
    struct Item;
    std::vector<Item> CollectItems() const;
    // True when a is drawn over (and hit before) b.
    static bool Above(const Item& a, const Item& b);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Selectable>> selectables_;
    PointerEventData pointer_;
    bool pressed_ = false;
    Ref<SceneObject> lastClicked_;
    float lastClickTime_ = -1.0f;
    int lastClickCount_ = 0;
    Ref<SceneObject> selected_;
    WorldToScreenFn worldToScreen_;
};

}  // namespace engine

/*
 * Finds the graphic under the pointer, turns mouse state into press, drag, release and click calls
 * on component handlers, and lists what to draw. Each input phase lays out the canvases, feeds
 * keys to the focused text field and runs ProcessPointer, which keeps one press in pointer_ from
 * Press through Move to Release. Raycasts and the draw list share CollectItems and the ordering in
 * Above, so what draws in front is hit first. Handlers may destroy objects while they run, so
 * targets are fetched again from their Refs after such calls.
 */
#include "engine/ui/UIModule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"

namespace engine {

HC_ENGINE_MODULE(UIModule, 90)

namespace {

// Measured from press to press, since lastClickTime_ takes the time of the press.
constexpr float kDoubleClickSeconds = 0.3f;

// Where a root canvas stands in the hierarchy of the loaded scenes: a later key draws later.
std::vector<int> HierarchyKey(const Transform* t) {
    std::vector<int> key;
    // Collected from the canvas upwards and reversed at the end, so that keys compare by scene,
    // then root object, then sibling index level by level. The second child of the third root in
    // the first scene gets {0, 2, 1}.
    for (; t->parent(); t = t->parent()) key.push_back(t->GetSiblingIndex());
    SceneObject* root = t->gameObject();
    int rootIndex = 0;
    int sceneIndex = 0;
    if (Scene* scene = root->scene()) {
        auto roots = scene->GetRootGameObjects();
        // A root not found in the list gets the list's size as its index and so sorts after the
        // others.
        rootIndex = static_cast<int>(std::find(roots.begin(), roots.end(), root) - roots.begin());
        auto scenes = Engine::Current().scenes().loadedScenes();
        sceneIndex = static_cast<int>(std::find(scenes.begin(), scenes.end(), scene) - scenes.begin());
    }
    key.push_back(rootIndex);
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}

// Visits an object's own graphics before those of its children, and skips the whole subtree of an
// inactive object. The depth is shared by reference through the recursion, so each graphic takes
// the next number, even one the visitor then ignores.
template <class F>
void WalkGraphics(const Transform* t, int& depth, const F& visit) {
    SceneObject* obj = t->gameObject();
    if (!obj->activeInHierarchy()) return;
    for (auto& c : obj->components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get())) visit(g, depth++);
    }
    for (const Transform* child : t->children()) WalkGraphics(child, depth, visit);
}

// The first object from `start` up whose live, enabled components include an I.
template <class I>
SceneObject* FindHandlerObject(SceneObject* start) {
    // A null start gives null, so a press that hit nothing needs no check of its own.
    for (const Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
        for (auto& c : t->gameObject()->components()) {
            if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled() && !c->destroyRequested())
                return t->gameObject();
        }
    }
    return nullptr;
}

// Calls `fn` on every enabled I of `obj`; false when it has none.
template <class I, class F>
bool Execute(SceneObject* obj, const char* hook, const F& fn) {
    if (!obj) return false;
    // Gathered as Refs first, because a handler may add or remove components and upset a loop over
    // the live list.
    std::vector<Ref<Component>> targets;
    for (auto& c : obj->components()) {
        if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    }
    for (auto& r : targets) {
        Component* c = r.get();
        // An earlier handler may have destroyed or disabled this one.
        if (!c || !c->isActiveAndEnabled()) continue;
        Engine::Guard(c, hook, [&] { fn(*dynamic_cast<I*>(c)); });
    }
    return !targets.empty();
}

}  // namespace

UIModule* UIModule::Current() {
    // Null when no engine runs or it lacks this module; widgets test for that before they
    // register.
    if (!Engine::HasCurrent() || !Engine::Current().HasModule<UIModule>()) return nullptr;
    return &Engine::Current().Module<UIModule>();
}

void UIModule::OnAttach(Engine& /*engine*/) {}

Vector2 UIModule::screenSize() const {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

bool UIModule::WorldToScreen(const Canvas& canvas, Vector3 world, Vector2& screen) const {
    // Without a projection function this is false and `screen` stays untouched.
    return worldToScreen_ && worldToScreen_(canvas, world, screen);
}

void UIModule::Register(Canvas* canvas) {
    // Clearing dead entries on each registration keeps the list from growing with destroyed
    // canvases. The search below keeps a canvas from being listed twice.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.emplace_back(canvas);
}
void UIModule::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}
void UIModule::Register(Selectable* s) {
    std::erase_if(selectables_, [](const Ref<Selectable>& r) { return !r; });
    if (std::find(selectables_.begin(), selectables_.end(), s) == selectables_.end())
        selectables_.emplace_back(s);
}
void UIModule::Unregister(Selectable* s) {
    std::erase_if(selectables_, [s](const Ref<Selectable>& r) { return !r || r.get() == s; });
}

void UIModule::UpdateCanvases() {
    // By index, without a copy of the list: a layout registers nothing, and a list that grew anyway
    // is still walked safely.
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i].get();
        if (c && c->isActiveAndEnabled()) c->UpdateLayout();
    }
}

// A graphic of an active root canvas, with what orders it against the others.
struct UIModule::Item {
    Graphic* graphic;
    int priority;  // 0: overlay canvas, drawn last and hit first
    int order;
    std::vector<int> rootKey;
    int depth;
    bool clipped;
    Rect clip;
};

// True when `a` lies in front of `b`. Depth is counted afresh for each root canvas, so it decides
// last, once the root keys match.
bool UIModule::Above(const Item& a, const Item& b) {
    if (a.priority != b.priority) return a.priority < b.priority;
    if (a.order != b.order) return a.order > b.order;
    if (a.rootKey != b.rootKey) return a.rootKey > b.rootKey;
    return a.depth > b.depth;
}

std::vector<UIModule::Item> UIModule::CollectItems() const {
    std::vector<Item> items;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* canvas = ref.get();
        // A nested canvas is reached by the walk from its root; taking it here too would list its
        // graphics twice.
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        int priority = canvas->renderMode == RenderMode::ScreenSpaceOverlay ? 0 : 1;
        std::vector<int> key = HierarchyKey(canvas->transform());
        int depth = 0;
        WalkGraphics(canvas->transform(), depth, [&](Graphic* g, int d) {
            if (!g->enabled()) return;
            Canvas* own = g->canvas();
            // A nested canvas can bring its own sorting order, while priority and root key stay
            // those of the root canvas.
            Item item{g,     priority, own ? own->effectiveSortingOrder() : canvas->sortingOrder, key, d,
                      false, {}};
            // The clip rect counts only when this returns true.
            item.clipped = RectMask::ClipFor(g->transform(), item.clip);
            items.push_back(std::move(item));
        });
    }
    return items;
}

std::vector<RaycastResult> UIModule::RaycastAll(Vector2 point) const {
    std::vector<Item> hits;
    for (Item& item : CollectItems()) {
        Graphic* g = item.graphic;
        if (!g->raycastTarget || !g->IsHit(point)) continue;
        if (item.clipped && !item.clip.Contains(point)) continue;
        // A group that does not block raycasts lets the pointer through, though its graphics are
        // still drawn.
        if (!g->groupState().blocksRaycasts) continue;
        hits.push_back(std::move(item));
    }
    std::stable_sort(hits.begin(), hits.end(), Above);
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (const Item& h : hits) {
        RaycastResult r;
        r.gameObject = h.graphic->gameObject();
        r.graphic = h.graphic;
        r.screenPosition = point;
        r.sortingOrder = h.order;
        r.depth = h.depth;
        out.push_back(r);
    }
    return out;
}

std::vector<UiDrawItem> UIModule::DrawList() const {
    std::vector<Item> items = CollectItems();
    // The swapped arguments sort back to front, so painting in list order leaves the front graphic
    // on top. RaycastAll sorts the other way.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return Above(b, a); });
    std::vector<UiDrawItem> out;
    for (const Item& item : items) {
        UiDrawItem d;
        d.graphic = item.graphic;
        d.screenRect = item.graphic->screenRect();
        d.color = item.graphic->finalColor();
        d.clipped = item.clipped;
        d.clip = item.clip;
        d.sortingOrder = item.order;
        d.overlay = item.priority == 0;
        // Graphics with nothing to show are dropped from drawing; RaycastAll makes no such test of
        // its own.
        if (d.color.a <= 0.0f || d.screenRect.width <= 0.0f || d.screenRect.height <= 0.0f) continue;
        if (d.clipped && !d.clip.Overlaps(d.screenRect)) continue;
        out.push_back(d);
    }
    return out;
}

RaycastResult UIModule::Raycast(Vector2 point) const {
    auto all = RaycastAll(point);
    return all.empty() ? RaycastResult{} : all.front();
}

bool UIModule::IsPointerOverUI() const {
    Vector3 p = Input::mousePosition();
    return Raycast({p.x, p.y}).isValid();
}

void UIModule::SetSelectedGameObject(SceneObject* obj) {
    // Pressing the selected object again must not repeat its callbacks.
    if (selected_.get() == obj) return;
    Ref<SceneObject> old = selected_;
    // Changed before the callbacks, so a handler that asks for the selection already sees the new
    // object.
    selected_ = obj;
    if (SceneObject* o = old.get()) {
        for (Selectable* s : o->GetComponents<Selectable>())
            Engine::Guard(s, "OnDeselect", [s] { s->OnDeselect(); });
    }
    if (obj) {
        for (Selectable* s : obj->GetComponents<Selectable>())
            Engine::Guard(s, "OnSelect", [s] { s->OnSelect(); });
    }
}

InputField* UIModule::FocusedField() const {
    SceneObject* obj = selected_.get();
    if (!obj) return nullptr;
    for (InputField* f : obj->GetComponents<InputField>()) {
        if (f->isFocused()) return f;
    }
    return nullptr;
}

void UIModule::TypeText(const std::string& utf8) {
    if (InputField* f = FocusedField()) Engine::Guard(f, "Type", [&] { f->Type(utf8); });
}

void UIModule::OnInputPhase(float /*unscaledDt*/) {
    // Layout comes first so that the hit tests below use this frame's rects.
    UpdateCanvases();
    // Keys go before the pointer, so they reach the field that had the focus before a press in
    // this frame can move it.
    if (InputField* f = FocusedField()) {
        if (Input::GetKeyDown("backspace")) Engine::Guard(f, "Backspace", [f] { f->Backspace(); });
        if (Input::GetKeyDown("return")) Engine::Guard(f, "Submit", [f] { f->Submit(); });
    }
    Vector3 p = Input::mousePosition();
    ProcessPointer({p.x, p.y}, Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                   Input::GetMouseButtonUp(0), Time::realtimeSinceStartup());
}

void UIModule::OnEndOfFrame() {
    std::erase_if(selectables_, [](const Ref<Selectable>& r) { return !r; });
    // Walks a copy, so a widget that registers or unregisters meanwhile does not disturb the loop.
    auto live = selectables_;
    for (auto& s : live) {
        if (s) s->UpdateTint();
    }
}

void UIModule::ProcessPointer(Vector2 position, bool down, bool held, bool up, float now) {
    if (down) {
        // A press still open is closed first, so its handlers get their pointer up before the next
        // press begins.
        if (pressed_) Release(position);
        Press(position, now);
    } else if (pressed_ && held) {
        Move(position);
    }
    // Not an else branch: a quick click can go down and up in one frame. The Move before the
    // Release hands a drag its last position.
    if (up && pressed_) {
        Move(position);
        Release(position);
    }
}

void UIModule::Press(Vector2 position, float now) {
    // Starts from fresh data, so no drag or target of the last press carries over.
    pointer_ = PointerEventData{};
    pointer_.position = position;
    pointer_.pressPosition = position;
    pointer_.eligibleForClick = true;
    RaycastResult hit = Raycast(position);
    pointer_.pointerCurrentRaycast = hit;
    pointer_.pointerPressRaycast = hit;
    SceneObject* go = hit.gameObject.get();
    pressed_ = true;
    if (go && Engine::Current().HasModule<InputModule>())
        Engine::Current().Module<InputModule>().ClaimMouseButton(0);

    // Runs before OnPointerDown, so the handler finds its object already selected. A press with no
    // Selectable at or above the hit passes null and clears the selection.
    SetSelectedGameObject(FindHandlerObject<Selectable>(go));

    SceneObject* press = FindHandlerObject<IPointerDownHandler>(go);
    // An object that only takes clicks still becomes the pressed one, because Release compares
    // against it.
    if (!press) press = FindHandlerObject<IPointerClickHandler>(go);
    // Presses on the same object at 1.0 and 1.2 seconds count 2, at 1.0 and 1.4 they count 1. The
    // count stops at 2, and only a completed click sets lastClicked_.
    pointer_.clickCount =
        press && press == lastClicked_.get() && now - lastClickTime_ < kDoubleClickSeconds ? 2 : 1;
    pointer_.clickTime = now;
    pointer_.pointerPress = press;
    pointer_.rawPointerPress = go;
    // Looked up separately from the press, so an ancestor can take the drag of a child that takes
    // the press.
    pointer_.pointerDrag = FindHandlerObject<IDragHandler>(go);
    Execute<IPointerDownHandler>(press, "OnPointerDown",
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
}

void UIModule::Move(Vector2 position) {
    // Needs the previous position, so it comes before the overwrite.
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    SceneObject* drag = pointer_.pointerDrag.get();
    if (!drag || !pointer_.IsPointerMoving()) return;
    if (!pointer_.dragging) {
        // Measured from the press point and not per frame, so a slow drag crosses the threshold
        // too, while a small jitter remains a click.
        if ((pointer_.position - pointer_.pressPosition).magnitude() < dragThreshold) return;
        Execute<IBeginDragHandler>(drag, "OnBeginDrag",
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        pointer_.dragging = true;
        // A drag taken by another object than the pressed one releases the press without a click.
        if (pointer_.pointerPress.get() != drag) {
            Execute<IPointerUpHandler>(pointer_.pointerPress.get(), "OnPointerUp",
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
            // With these cleared, Release sends neither a second pointer up nor a click.
            pointer_.eligibleForClick = false;
            pointer_.pointerPress = nullptr;
            pointer_.rawPointerPress = nullptr;
        }
    }
    // Fetched again, since the callbacks above may have destroyed the object.
    if (SceneObject* d = pointer_.pointerDrag.get()) {
        Execute<IDragHandler>(d, "OnDrag", [&](IDragHandler& h) { h.OnDrag(pointer_); });
    }
}

void UIModule::Release(Vector2 position) {
    pointer_.position = position;
    SceneObject* press = pointer_.pointerPress.get();
    Execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    // Cast again at the release point: a click needs the pointer to be still over the pressed
    // object or something below it whose nearest click handler it is.
    RaycastResult hit = Raycast(position);
    pointer_.pointerCurrentRaycast = hit;
    SceneObject* clickHandler = FindHandlerObject<IPointerClickHandler>(hit.gameObject.get());
    // OnPointerUp may have destroyed the pressed object.
    press = pointer_.pointerPress.get();
    if (press && press == clickHandler && pointer_.eligibleForClick) {
        lastClicked_ = press;
        lastClickTime_ = pointer_.clickTime;
        lastClickCount_ = pointer_.clickCount;
        Execute<IPointerClickHandler>(press, "OnPointerClick",
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
    }
    // A press that never passed the threshold had no OnBeginDrag, so it gets no OnEndDrag. A
    // click, if there is one, comes before this.
    if (SceneObject* drag = pointer_.pointerDrag.get(); drag && pointer_.dragging) {
        Execute<IEndDragHandler>(drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    }
    // Cleared last, so the press counts as open while its handlers run.
    pressed_ = false;
    pointer_.dragging = false;
}

}  // namespace engine

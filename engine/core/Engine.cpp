/*
 * Runs the component lifecycle and the frame that drives it. Frame advances the clock, then calls
 * modules, components, routines, delayed invokes and queued destruction in a fixed order. A
 * component enters through RunActivation, which calls OnCreate and then EnableHook; that queues it
 * for StartPhase, which calls OnStart and adds it to the update, physics and late-update lists.
 * DisableHook takes it out again, and destruction goes through it before OnDestroy. Hooks can
 * change the set of objects, so many passes first copy their work into Ref lists and test each
 * handle before use.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Diagnostics.h"
#include "engine/math/Random.h"
#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Project.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManagerImpl.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

// Lower execution order runs first, and equal orders fall back to the sequence number. This keeps
// hook order the same from run to run.
bool ByOrder(const Component* a, const Component* b) {
    if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
    return a->sequence() < b->sequence();
}

std::string Describe(Component* c) {
    std::string type = c->typeInfo() ? c->typeInfo()->name : "component";
    std::string name = c->gameObject() ? c->gameObject()->name() : "?";
    return "'" + name + "' (" + type + ")";
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    if (config_.assetsDir.empty()) config_.assetsDir = std::string(HC_SOURCE_DIR) + "/assets";
    // Engines can nest: the one that was current is remembered here, and the destructor makes it
    // current again and rebinds its clock.
    previous_ = g_current;
    g_current = this;
    Time::Bind(&time_);
    Random::InitState(config_.seed);
    project_ = std::make_unique<Project>();
    project_->Load(config_.assetsDir);
    project_->ApplyTo(time_);
    assets_ = std::make_unique<AssetDatabase>(config_.assetsDir);
    scenes_ = std::make_unique<SceneManagerImpl>(*this);
    // Each module's slot receives its index in modules_. The modules are all constructed before
    // the first OnAttach, so attaching can rely on the complete list.
    for (auto& entry : ModuleRegistry::Get().Sorted()) {
        *entry.slot = modules_.size();
        modules_.push_back(entry.make());
    }
    for (auto& m : modules_) m->OnAttach(*this);
}

// Objects go before modules, and g_current is restored last, because OnDisable and OnDestroy hooks
// may still ask for the current engine and its modules. Modules are then released in reverse order
// of creation.
Engine::~Engine() {
    if (!quitHooksRan_) Quit();
    tearingDown_ = true;
    // Roots first; each takes its subtree with it.
    std::vector<Ref<SceneObject>> roots;
    for (auto& [id, obj] : objects_) {
        if (!obj->transform()->parent()) roots.emplace_back(obj.get());
    }
    for (auto& r : roots) {
        // The handle is tested because the hooks of an earlier tree may already have destroyed
        // this root.
        if (r) DestroyTree(r.get());
    }
    objects_.clear();
    routineOwners_.clear();
    invokes_.clear();
    for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) it->reset();
    modules_.clear();
    scenes_.reset();
    assets_.reset();
    g_current = previous_;
    Time::Bind(previous_ ? &previous_->time_ : nullptr);
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

// Catches whatever the hook throws and reports it, so one failing component does not end the frame
// for the others.
void Engine::Guard(Component* c, const char* hook, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        ReportError(std::string(hook) + " of " + Describe(c) + " failed: " + e.what());
    } catch (...) {
        ReportError(std::string(hook) + " of " + Describe(c) + " failed");
    }
}

void Engine::ForEachActiveComponent(SceneObject* obj, const std::function<void(Component*)>& fn) {
    if (!obj || !obj->activeInHierarchy()) return;
    std::vector<Ref<Component>> live;
    // Copied into handles first, since `fn` may add or remove components on this object.
    for (auto& c : obj->components()) live.emplace_back(c.get());
    for (auto& c : live) {
        if (c && c->enableHooked_) fn(c.get());
    }
}

// ---- frame -------------------------------------------------------------------------------------

void Engine::Frame(float unscaledDt) {
    if (unscaledDt < 0.0f) unscaledDt = 0.0f;
    TimeState& t = time_;
    t.frameCount++;
    t.unscaledDeltaTime = unscaledDt;
    t.unscaledTime += unscaledDt;
    t.realtime += unscaledDt;
    // The cap is applied before the scale. With a maximum of 0.1 and a time scale of 2, a
    // 0.5-second frame gives a deltaTime of 0.2, while the unscaled times still advance by 0.5.
    t.deltaTime = std::min(unscaledDt, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    // Zero means there is no history yet, so the first value is taken whole. After that it blends
    // 80% old with 20% new: 0.02 followed by 0.03 gives 0.022.
    t.smoothDeltaTime = t.smoothDeltaTime == 0.0f ? t.deltaTime : t.smoothDeltaTime * 0.8f + t.deltaTime * 0.2f;

    for (auto& m : modules_) m->OnInputPhase(unscaledDt);
    StartPhase();
    PhysicsPhase();
    for (auto& m : modules_) m->OnMainThreadPhase();
    update_.ForEach([](Component* c) {
        // The flags are tested at the moment of the call, so a component disabled by an earlier
        // OnUpdate in this pass is skipped.
        if (c->enableHooked_ && c->started_) Guard(c, "OnUpdate", [c] { c->OnUpdate(); });
    });
    RoutinePhase(false);
    InvokePhase();
    for (auto& m : modules_) m->OnNavigationPhase(t.deltaTime);
    for (auto& m : modules_) m->OnAnimationPhase(t.deltaTime, unscaledDt);
    for (auto& m : modules_) m->OnTweenPhase(t.deltaTime, unscaledDt);
    lateUpdate_.ForEach([](Component* c) {
        if (c->enableHooked_ && c->started_) Guard(c, "OnLateUpdate", [c] { c->OnLateUpdate(); });
    });
    EndOfFramePhase();
    for (auto& m : modules_) m->OnEndOfFrame();
    for (auto& m : modules_) m->OnDraw();
}

void Engine::StartPhase() {
    if (startQueue_.empty()) return;
    std::vector<Ref<Component>> queue;
    // Swapping leaves an empty queue behind, so components enabled by an OnStart in this pass are
    // started next frame and the loop does not grow.
    queue.swap(startQueue_);
    std::vector<Component*> ready;
    for (auto& r : queue) {
        Component* c = r.get();
        if (!c || c->started_) continue;
        if (c->enableHooked_) {
            ready.push_back(c);
        } else {
            // startQueued_ stays true while it waits, which keeps EnableHook from adding a second
            // entry.
            startQueue_.push_back(r);  // waits until enabled on an active object
        }
    }
    std::stable_sort(ready.begin(), ready.end(), ByOrder);
    std::vector<Ref<Component>> live(ready.begin(), ready.end());
    for (auto& r : live) {
        Component* c = r.get();
        // Tested again because an OnStart earlier in this loop may have disabled or destroyed it.
        if (!c || !c->enableHooked_ || c->started_) {
            if (c && !c->started_) startQueue_.push_back(r);
            continue;
        }
        // Set before the hook runs, so a component whose OnStart throws still counts as started
        // and gets its updates.
        c->started_ = true;
        c->startQueued_ = false;
        if (c->hookMask_ & kHookStart) Guard(c, "OnStart", [c] { c->OnStart(); });
        if (c->enableHooked_) {
            if (c->hookMask_ & kHookUpdate) update_.Add(c);
            if (c->hookMask_ & kHookPhysicsStep) physicsStep_.Add(c);
            if (c->hookMask_ & kHookLateUpdate) lateUpdate_.Add(c);
        }
    }
}

// Turns variable frame time into fixed steps by saving up the remainder. With a step of 0.125 and
// 0.3 saved up, two steps run and 0.05 is kept for the next frame.
void Engine::PhysicsPhase() {
    TimeState& t = time_;
    physicsAccumulator_ += t.deltaTime;
    const double step = t.fixedDeltaTime;
    // Limits the steps per frame: a maximum of 0.25 and a step of 0.125 allow 2 + 1 = 3.
    int budget = static_cast<int>(t.maximumDeltaTime / t.fixedDeltaTime) + 1;
    // The small tolerance keeps rounding error from putting off a step that is due.
    while (physicsAccumulator_ >= step - 1e-9 && budget-- > 0) {
        physicsAccumulator_ -= step;
        t.fixedTime += step;
        t.inPhysicsStep = true;
        physicsStep_.ForEach([](Component* c) {
            if (c->enableHooked_ && c->started_) Guard(c, "OnPhysicsStep", [c] { c->OnPhysicsStep(); });
        });
        for (auto& m : modules_) m->OnPhysicsSimulate(static_cast<float>(step));
        t.inPhysicsStep = false;
    }
    // Once the budget is used up the remaining time is dropped, so slow frames do not build up a
    // backlog that makes later ones slower still.
    if (budget <= 0) physicsAccumulator_ = 0.0;
}

void Engine::RoutinePhase(bool endOfFrame) {
    // Goes by index and copies the handle because a routine may register a new owner, which can
    // reallocate the vector. Owners appended during the pass are ticked in it too.
    for (size_t i = 0; i < routineOwners_.size(); ++i) {
        Ref<Behaviour> owner = routineOwners_[i];
        if (owner) owner->TickRoutines(endOfFrame);
    }
    std::erase_if(routineOwners_, [](const Ref<Behaviour>& b) { return !b || b->routineCount() == 0; });
}

// Picks out the due calls first and runs them afterwards, so a called method can add or cancel
// invokes without disturbing the iteration.
void Engine::InvokePhase() {
    if (invokes_.empty()) return;
    const double now = time_.time;
    std::vector<PendingInvoke> due;
    for (auto it = invokes_.begin(); it != invokes_.end();) {
        if (!it->target) {
            it = invokes_.erase(it);
        } else if (it->due <= now + 1e-9) {
            due.push_back(*it);
            if (it->repeat > 0.0f) {
                // Counts from the previous due time, not from now, so the rhythm does not drift:
                // due at 1.0 with a repeat of 0.5 and run at 1.2, the next is due at 1.5. An entry
                // fires at most once per frame and catches up over later frames.
                it->due += it->repeat;
                ++it;
            } else {
                it = invokes_.erase(it);
            }
        } else {
            ++it;
        }
    }
    for (auto& inv : due) {
        Component* c = inv.target.get();
        if (!c) continue;
        Guard(c, inv.method.c_str(), [&] {
            if (!CallMethod(c, inv.method)) ReportWarning("Invoke: no method '" + inv.method + "' on " + Describe(c));
        });
    }
}

void Engine::EndOfFramePhase() {
    RoutinePhase(true);
    if (!destroyQueue_.empty()) {
        std::vector<PendingDestroy> due;
        const double now = time_.time;
        // Due entries leave the queue before anything is destroyed, so a destruction requested by
        // an OnDestroy hook waits for a later frame.
        std::erase_if(destroyQueue_, [&](PendingDestroy& d) {
            if (!d.target) return true;
            if (d.due > now + 1e-9) return false;
            due.push_back(d);
            return true;
        });
        for (auto& d : due) {
            // The target may have gone already, with its parent or through a duplicate request.
            if (d.target) DestroyNow(d.target.get());
        }
    }
    scenes_->EndOfFrame();
}

void Engine::Pause(bool paused) {
    for (auto& [id, obj] : objects_) {
        ForEachActiveComponent(obj.get(), [paused](Component* c) { Guard(c, "OnPause", [&] { c->OnPause(paused); }); });
    }
    for (auto& m : modules_) m->OnPause(paused);
}

void Engine::Quit() {
    quitRequested_ = true;
    if (quitHooksRan_) return;
    // Set before the hooks run, so an OnQuit that calls Quit again returns at once. It also keeps
    // the destructor from repeating them.
    quitHooksRan_ = true;
    std::vector<Ref<SceneObject>> all;
    for (auto& [id, obj] : objects_) all.emplace_back(obj.get());
    for (auto& o : all) {
        ForEachActiveComponent(o.get(), [](Component* c) { Guard(c, "OnQuit", [c] { c->OnQuit(); }); });
    }
    for (auto& m : modules_) m->OnQuit();
}

// ---- objects -----------------------------------------------------------------------------------

SceneObject* Engine::NewObject(std::string name, Scene* scene) {
    auto obj = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), scene));
    SceneObject* raw = obj.get();
    // The map owns the object; the raw pointer was taken before the move and is valid until the
    // entry is erased.
    objects_.emplace(raw->id(), std::move(obj));
    return raw;
}

void Engine::DestroyLater(Object* target, float delay) {
    if (!target) return;
    if (auto* obj = dynamic_cast<SceneObject*>(target)) {
        // The flag is set at once only for immediate requests, and RunActivation skips components
        // that carry it. A delayed target stays fully usable until its time comes.
        if (delay <= 0.0f) obj->destroyRequested_ = true;
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (delay <= 0.0f) c->destroyRequested_ = true;
    }
    // Due in scaled game time, so a delay does not run down while the time scale is 0. A negative
    // delay counts as 0.
    destroyQueue_.push_back({Ref<Object>(target), time_.time + std::max(0.0f, delay)});
}

void Engine::DestroyNow(Object* target) {
    if (!target || !target->alive()) return;
    if (auto* obj = dynamic_cast<SceneObject*>(target)) {
        DestroyTree(obj);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (dynamic_cast<Transform*>(c)) {
            ReportWarning("a transform cannot be destroyed on its own; destroy its object");
            return;
        }
        DestroyComponent(c);
    } else {
        ReportWarning("only scene objects and components can be destroyed: " + target->name());
    }
}

// Erases this one object without calling any hook.
void Engine::DiscardUnbuilt(SceneObject* obj) {
    obj->transform_->parent_ = nullptr;
    obj->transform_->children_.clear();
    objects_.erase(obj->id());
}

void Engine::DestroyComponent(Component* c) {
    // Notices when a hook below has already destroyed the component, in which case the rest is
    // skipped.
    Ref<Component> keep(c);
    if (c->enableHooked_) DisableHook(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllRoutines();
    if (c->created_ && keep) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    if (!keep) return;
    SceneObject* owner = c->owner_;
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Taken out of the list before it is freed, so the owner's list no longer holds it when
        // its destructor runs.
        std::unique_ptr<Component> dying = std::move(*it);
        list.erase(it);
    }
}

void Engine::DestroyTree(SceneObject* root) {
    if (!root || !root->alive()) return;
    std::vector<SceneObject*> tree;
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        tree.push_back(o);
        const auto& kids = o->transform()->children();
        // Pushed in reverse so that they are popped in order: a root with children A and B is
        // visited as root, A, B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    std::vector<Ref<Component>> comps;
    for (SceneObject* o : tree) {
        o->destroyRequested_ = true;
        for (auto& c : o->components_) comps.emplace_back(c.get());
    }
    // The whole tree is disabled before the first OnDestroy, so no OnDestroy runs beside a part of
    // the tree that has yet to be disabled.
    for (auto& r : comps) {
        if (r && r->enableHooked_) DisableHook(r.get());
        if (auto* b = dynamic_cast<Behaviour*>(r.get())) b->StopAllRoutines();
    }
    for (auto& r : comps) {
        // A component that was never activated had no OnCreate, so it gets no OnDestroy either.
        if (r && r->created_) {
            Component* c = r.get();
            Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    Ref<SceneObject> rootRef(root);
    if (!rootRef) return;
    root->transform()->SetParent(nullptr, true);
    // Children die with their parent: cut every handle before freeing anything.
    for (SceneObject* o : tree) {
        for (auto& c : o->components_) c->MarkDead();
        o->MarkDead();
    }
    // Links inside the tree are cut before the objects are erased one by one, so none is freed
    // while still pointing at another.
    for (SceneObject* o : tree) {
        o->transform_->children_.clear();
        o->transform_->parent_ = nullptr;
    }
    for (SceneObject* o : tree) objects_.erase(o->id());
}

// ---- lifecycle ---------------------------------------------------------------------------------

void Engine::CollectActivation(SceneObject* obj, std::vector<Component*>& out) {
    // An inactive object hides its whole subtree, so the walk stops here.
    if (!obj->activeInHierarchy_) return;
    for (auto& c : obj->components_) out.push_back(c.get());
    for (Transform* child : obj->transform()->children()) CollectActivation(child->gameObject(), out);
}

void Engine::MoveToScene(SceneObject* root, Scene* scene) {
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = scene;
        for (Transform* c : o->transform()->children()) stack.push_back(c->gameObject());
    }
}

void Engine::ActivateRoots(const std::vector<SceneObject*>& roots) {
    std::vector<Component*> comps;
    for (SceneObject* root : roots) {
        std::vector<SceneObject*> stack{root};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            // Parents are refreshed before their children, and the whole subtree before
            // CollectActivation reads the flags.
            o->UpdateActiveInHierarchy();
            for (Transform* c : o->transform()->children()) stack.push_back(c->gameObject());
        }
        CollectActivation(root, comps);
    }
    // One list for all the roots, so execution order holds across them and not just within each.
    RunActivation(comps);
}

void Engine::OnObjectActivated(SceneObject* root) {
    std::vector<Component*> comps;
    CollectActivation(root, comps);
    RunActivation(comps);
}

// Calls OnCreate and OnEnable for one component before moving to the next, so a component later in
// the order may not have been created yet when an earlier one is enabled.
void Engine::RunActivation(std::vector<Component*>& comps) {
    std::stable_sort(comps.begin(), comps.end(), ByOrder);
    std::vector<Ref<Component>> live(comps.begin(), comps.end());
    for (auto& r : live) {
        Component* c = r.get();
        if (!c || !c->owner_->activeInHierarchy_ || c->destroyRequested_) continue;
        if (!c->created_) {
            // Set first, so an activation nested inside OnCreate does not call it a second time.
            c->created_ = true;
            Guard(c, "OnCreate", [c] { c->OnCreate(); });
        }
        // Conditions are read again because OnCreate may have destroyed or disabled the component,
        // deactivated its object, or enabled it already.
        if (r && c->enabled_ && !c->enableHooked_ && c->owner_->activeInHierarchy_) EnableHook(c);
    }
}

void Engine::OnObjectDeactivated(SceneObject* root) {
    std::vector<Ref<Component>> comps;
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_) comps.emplace_back(c.get());
        const auto& kids = o->transform()->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    for (auto& r : comps) {
        if (!r) continue;
        if (r->enableHooked_) DisableHook(r.get());
        // Routines are stopped even on behaviours that were already disabled.
        if (auto* b = dynamic_cast<Behaviour*>(r.get())) b->StopAllRoutines();
    }
}

void Engine::EnableHook(Component* c) {
    c->enableHooked_ = true;
    Guard(c, "OnEnable", [c] { c->OnEnable(); });
    // OnEnable may have switched the component off again, and then it must not be queued or
    // listed.
    if (!c->alive() || !c->enableHooked_) return;
    if (!c->started_) {
        if (!(c->hookMask_ & (kHookStart | kHookUpdate | kHookPhysicsStep | kHookLateUpdate))) {
            c->started_ = true;  // nothing to start: skip the queue
            return;
        }
        if (!c->startQueued_) {
            c->startQueued_ = true;
            startQueue_.emplace_back(c);
        }
        return;
    }
    // Reached when a component that has already started is enabled again: it rejoins its lists
    // directly, without another OnStart.
    if (c->hookMask_ & kHookUpdate) update_.Add(c);
    if (c->hookMask_ & kHookPhysicsStep) physicsStep_.Add(c);
    if (c->hookMask_ & kHookLateUpdate) lateUpdate_.Add(c);
}

void Engine::DisableHook(Component* c) {
    // Cleared before OnDisable, so destroying the component from inside that hook does not call
    // the hook twice.
    c->enableHooked_ = false;
    if (c->started_) {
        if (c->hookMask_ & kHookUpdate) update_.Remove(c);
        if (c->hookMask_ & kHookPhysicsStep) physicsStep_.Remove(c);
        if (c->hookMask_ & kHookLateUpdate) lateUpdate_.Remove(c);
    }
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
}

void Engine::RegisterRoutineOwner(Behaviour* b) {
    // An owner is listed once, otherwise its routines would be ticked twice in a pass.
    for (auto& r : routineOwners_) {
        if (r.get() == b) return;
    }
    routineOwners_.emplace_back(b);
}

// ---- invocation --------------------------------------------------------------------------------

void Engine::AddInvoke(Component* target, std::string method, float delay, float repeat) {
    invokes_.push_back({Ref<Component>(target), std::move(method), time_.time + std::max(0.0f, delay), repeat});
}

void Engine::CancelInvoke(const Component* target, std::string_view method) {
    // An empty method name matches every invoke of the target. Entries whose target is gone are
    // dropped along the way.
    std::erase_if(invokes_, [&](const PendingInvoke& p) {
        return !p.target || (p.target.get() == target && (method.empty() || p.method == method));
    });
}

bool Engine::IsInvoking(const Component* target, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) {
        return p.target && p.target.get() == target && (method.empty() || p.method == method);
    });
}

}  // namespace engine

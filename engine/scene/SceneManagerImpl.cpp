/*
 * Replaces the current scene with one built from data, either at once (LoadNow, StartRun,
 * LoadFromText) or through a queue that EndOfFrame works off by calling Advance. These routes meet
 * in Activate, which builds the new scene completely before it touches the old one, so content
 * that fails to build leaves the running scene in place. A separate keep scene holds objects that
 * survive the switch; Activate leaves it out when it unloads. The static SceneManager functions
 * forward to the current engine.
 */
#include "engine/scene/SceneManagerImpl.h"

#include <algorithm>

#include "engine/core/Diagnostics.h"
#include "engine/core/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
    std::vector<SceneObject*> out;
    // Walks the engine's whole object table. The result is a snapshot, which lets Unload destroy
    // objects while going through it.
    for (auto& [id, obj] : Engine::Current().objects()) {
        if (obj->scene() == this && !obj->transform()->parent()) out.push_back(obj.get());
    }
    return out;
}

SceneManagerImpl::SceneManagerImpl(Engine& engine) : engine_(engine) {
    scenes_.push_back(std::make_unique<Scene>("KeepAcrossLoads", "", -1));
    keep_ = scenes_.back().get();
    keep_->loaded_ = true;
    // Gives callers an active scene before the first load. It counts as loaded, so the first
    // Activate unloads it like any other.
    scenes_.push_back(std::make_unique<Scene>("Untitled", "", -1));
    active_ = scenes_.back().get();
    active_->loaded_ = true;
}

SceneManagerImpl::~SceneManagerImpl() = default;

Scene* SceneManagerImpl::GetSceneByName(std::string_view name) const {
    for (auto& s : scenes_) {
        // The keep scene is hidden here, although loadedScenes includes it.
        if (s->name() == name && s->isLoaded() && s.get() != keep_) return s.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManagerImpl::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) {
        if (s->isLoaded()) out.push_back(s.get());
    }
    return out;
}

void SceneManagerImpl::Load(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    // A negative stage skips both progress steps in Advance. The operation is not handed out, so
    // activation cannot be held.
    op->stage_ = -1;  // a plain load: everything at the end of this frame
    pending_.push_back(op);
}

std::shared_ptr<AsyncOperation> SceneManagerImpl::LoadAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    pending_.push_back(op);
    return op;
}

void SceneManagerImpl::EndOfFrame() {
    // One operation at a time, in request order.
    while (!pending_.empty()) {
        auto op = pending_.front();
        Advance(*op);
        // An unfinished operation blocks those behind it, plain loads included. Finished ones are
        // followed at once by the next: two plain loads in one frame both run in this call, the
        // second replacing the first.
        if (!op->done_) return;
        pending_.pop_front();
    }
}

void SceneManagerImpl::Advance(AsyncOperation& op) {
    const Project::SceneEntry* entry = engine_.project().FindScene(op.sceneName_);
    // A failure also counts as done; otherwise the queue would stop at it. The stored text names
    // the scene, unless the message already does.
    auto fail = [&](const std::string& why) {
        op.failed_ = true;
        op.error_ = why;
        op.done_ = true;
        loadFailure_ = why.find("scene '" + op.sceneName_ + "'") == std::string::npos
                           ? "scene '" + op.sceneName_ + "': " + why
                           : why;
        ReportError(why);
    };
    if (!entry) {
        fail("scene '" + op.sceneName_ + "' is not in " + engine_.project().file());
        return;
    }
    // An async load takes at least two frames: the first call stops at 0.5, the second sets 0.9
    // and, if activation is allowed, goes on to load.
    if (op.stage_ == 0) {
        op.stage_ = 1;
        op.progress_ = 0.5f;
        return;
    }
    if (op.stage_ >= 0 && op.progress_ < 0.9f) {
        op.progress_ = 0.9f;
        if (!op.allowActivation_) return;
    }
    // Reached on later calls while held: progress stays at 0.9 until activation is allowed.
    if (!op.allowActivation_) return;
    try {
        LoadNow(op.sceneName_);
        op.progress_ = 1.0f;
        op.done_ = true;
    } catch (const ContentError& e) {
        fail(e.what());
    }
}

namespace {
std::string SceneFile(Engine& engine, const std::string& name) {
    const Project::SceneEntry* entry = engine.project().FindScene(name);
    if (!entry) throw ContentError("scene '" + name + "' is not in " + engine.project().file());
    return engine.config().assetsDir + "/" + entry->file;
}
}  // namespace

Scene* SceneManagerImpl::LoadNow(const std::string& name) {
    std::string file = SceneFile(engine_, name);
    // Parsed before anything changes, and kept alive in this frame while Activate reads its nodes.
    DataDocument doc = DataDocument::ParseFile(file);
    return Activate(name, file, doc.root());
}

Scene* SceneManagerImpl::StartRun(const std::string& name) {
    const Project& project = engine_.project();
    std::string file = SceneFile(engine_, name);
    DataDocument doc = DataDocument::ParseFile(file);
    // A run already under way has its services.
    bool placesServices = started_ || name == project.firstScene() || project.servicesTemplate().empty();
    return Activate(name, file, doc.root(), placesServices ? std::string() : project.servicesTemplate());
}

Scene* SceneManagerImpl::LoadFromText(const std::string& json, const std::string& name) {
    // The name stands in for the file in errors. It need not be in the project, in which case the
    // build index is -1.
    DataDocument doc = DataDocument::Parse(json, name);
    return Activate(name, name, doc.root());
}

Scene* SceneManagerImpl::Activate(const std::string& name, const std::string& file, const DataNode& root,
                                  const std::string& prelude) {
    // Owned locally until the build succeeds, so a failed scene is freed when the error leaves
    // this function.
    auto owned = std::make_unique<Scene>(name, file, engine_.project().SceneIndex(name));
    Scene* scene = owned.get();
    SceneBuilder builder(engine_, scene, file);
    // Kept until the build is finished: its references resolve at the end.
    DataDocument preludeDoc;
    try {
        if (!root.IsObject()) root.Fail("expected an object with \"objects\"");
        root.ForEachMember([](const std::string& key, const DataNode& v) {
            if (key != "objects" && key != "name") v.Fail("unknown key '" + key + "'");
        });
        DataNode objects = root["objects"];
        if (!objects.IsArray()) root.Fail("expected \"objects\": [...]");
        if (!prelude.empty()) {
            // Wraps the path as {"template": path}, so the services are built like any other
            // instance, ahead of the scene's own roots.
            DataBuilder node;
            node.root().Member("template").SetString(prelude);
            preludeDoc = DataDocument::Parse(node.Dump(), engine_.project().file());
            builder.Build(preludeDoc.root(), nullptr);
        }
        for (size_t i = 0; i < objects.size(); ++i) builder.Build(objects[i], nullptr);
        // After the last Build, so that references may point at any root, earlier or later.
        builder.Finish();
    } catch (const ContentError& e) {
        // The built objects must go before the scene they were made for is freed.
        builder.Abandon();
        std::string msg = e.what();
        // An error from a template starts with the template's file, so the scene's is put in front
        // to show which load failed.
        throw ContentError(msg.rfind(file, 0) == 0 ? msg : file + ": " + msg);
    }
    // The old scenes go before the new one switches in.
    std::vector<Scene*> old;
    for (auto& s : scenes_) {
        if (s.get() != keep_ && s->isLoaded()) old.push_back(s.get());
    }
    for (Scene* s : old) Unload(s);
    // The old scenes are erased only after Unload has destroyed their objects.
    std::erase_if(scenes_, [&](auto& s) { return std::find(old.begin(), old.end(), s.get()) != old.end(); });
    scenes_.push_back(std::move(owned));
    // State is switched before anyone is told, so that modules and waking objects asking for the
    // active scene get the new one. Modules hear of it before the roots are activated.
    scene->loaded_ = true;
    started_ = true;
    active_ = scene;
    for (auto& m : engine_.modules()) m->OnSceneActivated(*scene);
    engine_.ActivateRoots(builder.roots());
    return scene;
}

void SceneManagerImpl::Unload(Scene* scene) {
    // Cleared first, so that GetSceneByName no longer finds the scene while its objects are being
    // destroyed.
    scene->loaded_ = false;
    for (SceneObject* root : scene->GetRootGameObjects()) engine_.DestroyNow(root);
}

void SceneManagerImpl::KeepAcrossLoads(SceneObject* root) {
    if (!root) return;
    // Already kept with the root it hangs under.
    if (root->scene_ == keep_) return;
    Transform* t = root->transform();
    if (t->parent()) {
        ReportWarning("only root objects can be kept across loads: '" + root->name() + "'");
        return;
    }
    // Moves the whole tree, because each object carries its own scene pointer and the children
    // must match their root.
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = keep_;
        for (Transform* c : o->transform()->children()) stack.push_back(c->gameObject());
    }
}

// Only queues the request: the current scene is still there when this returns.
void SceneManager::LoadScene(const std::string& name) { Engine::Current().scenes().Load(name); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return Engine::Current().scenes().LoadAsync(name);
}
Scene* SceneManager::GetActiveScene() { return Engine::Current().scenes().activeScene(); }
Scene* SceneManager::GetSceneByName(std::string_view name) { return Engine::Current().scenes().GetSceneByName(name); }
// Counts the scenes listed in the project, not those loaded.
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Engine::Current().project().scenes().size()); }

}  // namespace engine

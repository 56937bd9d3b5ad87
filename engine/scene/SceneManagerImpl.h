#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

class Engine;
class SceneObject;
class DataNode;

// The engine's scene list: loads by name from the project file, replaces scenes at the end of a
// frame, keeps objects marked to survive loads.
class SceneManagerImpl {
public:
    explicit SceneManagerImpl(Engine& engine);
    ~SceneManagerImpl();

    Scene* activeScene() const { return active_; }
    Scene* keepScene() const { return keep_; }
    Scene* GetSceneByName(std::string_view name) const;
    std::vector<Scene*> loadedScenes() const;

    // Replaces the loaded scenes at the end of this frame.
    void Load(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);
    bool loading() const { return !pending_.empty(); }
    // The reason the last queued load (Load, LoadAsync) failed, naming the scene; empty while none
    // has. The headless run ends with it.
    const std::string& loadFailure() const { return loadFailure_; }

    // Builds and activates at once; throws ContentError and leaves the current scenes untouched.
    Scene* LoadNow(const std::string& name);
    // Starts the run in `name`, at once. The first scene places the run-long services itself; any
    // other scene gets the project's services template built ahead of its own objects, in the same
    // activation, so it starts as it would after the first scene. Once a scene has loaded, the same as
    // LoadNow.
    Scene* StartRun(const std::string& name);
    Scene* LoadFromText(const std::string& json, const std::string& name);

    void KeepAcrossLoads(SceneObject* root);
    void EndOfFrame();

private:
    // `prelude`: a template built as the scene's first root object (empty: none).
    Scene* Activate(const std::string& name, const std::string& file, const DataNode& root,
                    const std::string& prelude = {});
    void Unload(Scene* scene);
    void Advance(AsyncOperation& op);

    Engine& engine_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* keep_ = nullptr;
    bool started_ = false;
    std::string loadFailure_;
    std::deque<std::shared_ptr<AsyncOperation>> pending_;
};

// Static access for game code.
struct SceneManager {
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene* GetActiveScene();
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCountInBuildSettings();
};

}  // namespace engine

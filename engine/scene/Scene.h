#pragma once

#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A loaded (or loading) scene. Objects kept across loads live in the engine's keep scene.
class Scene {
public:
    Scene(std::string name, std::string path, int buildIndex) : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    // Root objects in creation order.
    std::vector<SceneObject*> GetRootGameObjects() const;

private:
    friend class SceneManagerImpl;
    friend class Engine;
    std::string name_;
    std::string path_;
    int buildIndex_;
    bool loaded_ = false;
};

}  // namespace engine

#pragma once

#include <string>

namespace engine {

// A background scene load. Progress rises to 0.9 while activation is held, then 1 once the scene
// has switched in.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class SceneManagerImpl;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    bool failed_ = false;
    std::string error_;
    int stage_ = 0;
};

}  // namespace engine

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Project.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/ui/Button.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"

namespace sleep_test {

// The shipped project with the run-long services of its first scene (game manager, ads, clips, time
// manager) up, as a player who starts the game has them; each test then opens its own scene.
class SleepHouse : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1920, 1080);
        sandbox.engine().scenes().LoadNow(sandbox.engine().project().firstScene());
        sandbox.Step();
    }
    // The shipped play scene, directly, as if the menu's Play had led there.
    void OpenHouse() {
        sandbox.engine().scenes().LoadNow("Level 1");
        sandbox.Step(2);
    }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }
    // Steps until `name` is the active scene, noting every scene passed on the way.
    bool ReachScene(const std::string& name, std::vector<std::string>* passed = nullptr,
                    int maxFrames = 1200) {
        return sandbox.StepUntil(
            [&] {
                const std::string now = ActiveScene();
                if (passed && (passed->empty() || passed->back() != now)) passed->push_back(now);
                return now == name && !sandbox.engine().scenes().loading();
            },
            maxFrames);
    }
    // Also inactive objects, below an active root.
    static engine::SceneObject* Find(const std::string& path) {
        const size_t slash = path.find('/');
        engine::SceneObject* found = engine::SceneObject::Find(path.substr(0, slash));
        if (found && slash != std::string::npos) {
            engine::Transform* child = found->transform()->Find(path.substr(slash + 1));
            found = child ? child->gameObject() : nullptr;
        }
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    bool Tap(const std::string& path) {
        engine::SceneObject* object = Find(path);
        engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
        return button && engine::test::Tap(sandbox, *button);
    }

    engine::test::Sandbox sandbox;
};

}  // namespace sleep_test

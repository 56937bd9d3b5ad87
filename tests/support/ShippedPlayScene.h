#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Project.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/ui/Button.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"

namespace engine::test {

// The shipped "Level 1", entered with the run-long services of the first scene, as a player who
// starts the game gets it.
class ShippedPlayScene : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(1920, 1080);
        sandbox.engine().scenes().LoadNow(sandbox.engine().project().firstScene());
        sandbox.Step();
        sandbox.engine().scenes().LoadNow("Level 1");
        sandbox.Step(2);
    }

    static std::string ActiveScene() { return SceneManager::GetActiveScene()->name(); }
    // Steps until `name` is the active scene, noting every scene passed on the way.
    bool ReachScene(const std::string& name, std::vector<std::string>* passed = nullptr) {
        return sandbox.StepUntil([&] {
            const std::string now = ActiveScene();
            if (passed && (passed->empty() || passed->back() != now)) passed->push_back(now);
            return now == name;
        });
    }

    // Finds inactive objects too, below an active root.
    static SceneObject* Find(const std::string& path) {
        const size_t slash = path.find('/');
        SceneObject* found = SceneObject::Find(path.substr(0, slash));
        if (found && slash != std::string::npos) {
            Transform* child = found->transform()->Find(path.substr(slash + 1));
            found = child ? child->gameObject() : nullptr;
        }
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // Taps the button at `path` through the pointer, as a player would.
    bool Tap(const std::string& path) {
        SceneObject* object = Find(path);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        return button && engine::test::Tap(sandbox, *button);
    }

    // Presses and releases a key, one frame each.
    void PressKey(const std::string& key) {
        sandbox.engine().Module<InputModule>().SetKey(key, true);
        sandbox.Step();
        sandbox.engine().Module<InputModule>().SetKey(key, false);
        sandbox.Step();
    }

    Sandbox sandbox;
};

}  // namespace engine::test

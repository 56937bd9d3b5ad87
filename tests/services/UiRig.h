#pragma once

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "support/Sandbox.h"

namespace services_test {

// A scene object with a UI button and the button component T, enabled.
template <class T>
T* MakeButton(engine::test::Sandbox& sandbox, const std::string& name, engine::Transform* parent = nullptr) {
    engine::SceneObject* object = sandbox.Create(name, parent);
    object->SetActive(false);
    object->AddComponent<engine::Button>();
    T* button = object->AddComponent<T>();
    object->SetActive(true);
    return button;
}

// What a press does: the UI button's click, with its listeners in order.
template <class T>
void Press(T* button) {
    button->button->onClick.Invoke();
}

inline engine::test::SandboxOptions ServicesFixture() {
    engine::test::SandboxOptions options;
    options.assetsDir = std::string(HC_SOURCE_DIR) + "/tests/fixtures/services";
    return options;
}

}  // namespace services_test

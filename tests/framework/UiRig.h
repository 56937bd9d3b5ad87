#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"

namespace kvtest {

// A screen-space canvas at 800 x 600 pixels, and helpers that put widgets on it.
struct UiRig {
    explicit UiRig(engine::test::Sandbox& sandbox) : sandbox(sandbox) {
        engine::Screen::SetResolution(800, 600);
        sandbox.LoadSceneJson(R"({"objects": [{"name": "Canvas", "transform": {"type": "RectTransform"},
            "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize"}]}]})",
                              "UiRig");
        canvas = engine::SceneObject::Find("Canvas");
    }

    // A child of the canvas (or of `parent`) with a rect of 100 x 50 at `position` from the centre.
    engine::SceneObject* Widget(const std::string& name, engine::Vector2 position = {0, 0},
                                engine::SceneObject* parent = nullptr) {
        engine::SceneObject* obj = sandbox.Create(name, (parent ? parent : canvas)->transform());
        engine::RectTransform* rect = engine::RectTransform::Ensure(obj);
        rect->SetSizeDelta({100, 50});
        rect->SetAnchoredPosition(position);
        return obj;
    }

    // A tappable button of class B: an image, the engine button, then B, as a scene holds them.
    template <class B>
    B* Button(const std::string& name, engine::Vector2 position = {0, 0},
              engine::SceneObject* parent = nullptr) {
        engine::SceneObject* obj = Widget(name, position, parent);
        obj->AddComponent<engine::Image>();
        obj->AddComponent<engine::Button>();
        return obj->AddComponent<B>();
    }

    bool Tap(const engine::Component& widget) { return engine::test::Tap(sandbox, widget); }

    engine::test::Sandbox& sandbox;
    engine::SceneObject* canvas = nullptr;
};

}  // namespace kvtest

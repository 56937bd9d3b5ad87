#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

// One HUD control as the keyboard layout shows it: smaller, elsewhere, labelled with its key.
struct HudKeysControl {
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Text> label;
    std::string keysLabel;
    engine::Vector2 keysPosition;
    engine::Vector2 keysSize;

    static void Reflect(engine::StructBuilder<HudKeysControl>& r);

    // The touch layout as authored, taken on the first frame.
    engine::Vector2 touchPosition;
    engine::Vector2 touchSize;
    std::string touchLabel;
    float touchFontSize = 0.0f;
};

// Lays the play HUD out for what drives the cat: with keys and mouse the touch stick goes and the action
// buttons shrink to a row of key hints out of the way; a touch or a controller brings the big ones back.
class HudInputLayout : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<HudInputLayout>& r);

    void OnStart() override;
    void OnUpdate() override;

    bool keysLayout() const { return _keys; }

    std::vector<engine::Ref<engine::SceneObject>> touchOnly;
    std::vector<HudKeysControl> controls;
    float keysFontSize = 26.0f;

private:
    void Apply(bool keys);
    void Apply(HudKeysControl& control, bool keys) const;

    bool _keys = false;
};

#pragma once

#include "engine/object/Behaviour.h"

namespace engine {

class Transform;

// Alpha, interactability and tap blocking for a whole subtree. Nested groups multiply their alphas
// and AND their flags, up to and including a group that ignores its parents.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of the enabled groups on `t` and its parents.
    static State Resolve(const Transform* t);
};

}  // namespace engine

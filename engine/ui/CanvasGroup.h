#pragma once

#include <cstdint>
#include <vector>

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
    // The groups on a transform and its parents, in that order, found once and kept until the
    // hierarchy changes (a reparent, a transform or group made or destroyed). Their fields and
    // enabled flags are read at each Resolve, so an alpha change needs no invalidation.
    class Chain {
    public:
        State Resolve(const Transform* t);

    private:
        struct Link {
            CanvasGroup* group;
            int depth;  // 0 on the transform itself, 1 on its parent...
        };
        const Transform* for_ = nullptr;
        uint64_t hierarchy_ = 0;
        uint64_t groups_ = 0;
        std::vector<Link> links_;
    };

    CanvasGroup();
    ~CanvasGroup() override;

    // The combined effect of the enabled groups on `t` and its parents (walks the parents; a
    // component asked every frame keeps a Chain instead).
    static State Resolve(const Transform* t);
    // Bumped whenever a canvas group is made or destroyed.
    static uint64_t version();
};

}  // namespace engine

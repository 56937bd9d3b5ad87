#include "engine/ui/CanvasGroup.h"

#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

CanvasGroup::State CanvasGroup::Resolve(const Transform* t) {
    State s;
    for (; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return s;
}

namespace {
struct CanvasGroupFields {
    static void Reflect(TypeBuilder<CanvasGroup>& r) {
        r.Field("alpha", &CanvasGroup::alpha);
        r.Field("interactable", &CanvasGroup::interactable);
        r.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
        r.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }
};
}  // namespace

HC_REGISTER_TYPE_WITH(CanvasGroup, Behaviour, CanvasGroupFields::Reflect)

}  // namespace engine

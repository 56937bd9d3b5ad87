/*
 * Combines the canvas groups on a transform and its parents into one alpha and two flags, either
 * by a fresh walk or through a Chain that remembers the groups it found. Both ways must give the
 * same answer, so a change to the combining rules belongs in both. The constructor and destructor
 * bump a shared counter, which tells each Chain that its stored pointers are out of date.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {
// Starts above a new Chain's stored 0, so the first Resolve on a Chain always gathers its links.
uint64_t groupVersion = 1;
}  // namespace

CanvasGroup::CanvasGroup() {
    ++groupVersion;
}
CanvasGroup::~CanvasGroup() {
    ++groupVersion;
}
uint64_t CanvasGroup::version() {
    return groupVersion;
}

CanvasGroup::State CanvasGroup::Chain::Resolve(const Transform* t) {
    // This check must come before any link is used: the links are raw pointers, and a destroyed
    // group is detected only by the changed counter.
    if (t != for_ || hierarchy_ != Transform::hierarchyVersion() || groups_ != groupVersion) {
        for_ = t;
        hierarchy_ = Transform::hierarchyVersion();
        groups_ = groupVersion;
        links_.clear();
        int depth = 0;
        for (const Transform* p = t; p; p = p->parent(), ++depth)
            for (const auto& c : p->gameObject()->components())
                if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) links_.push_back({g, depth});
    }
    State s;
    for (size_t i = 0; i < links_.size(); ++i) {
        const CanvasGroup* g = links_[i].group;
        if (g->enabled()) {
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
        }
        // A group that ignores its parents ends the walk once its own object is done.
        bool last = i + 1 == links_.size() || links_[i + 1].depth != links_[i].depth;
        // Groups on one object share a depth and all count, whatever their order, so the stop test
        // waits for the last of them and then looks back over that depth. With alpha 0.5 here and
        // 0.8 on the parent the result is 0.4, or 0.5 if an enabled group here ignores its
        // parents.
        if (last) {
            bool stop = false;
            for (size_t k = i + 1; k-- > 0 && links_[k].depth == links_[i].depth;)
                stop = stop || (links_[k].group->enabled() && links_[k].group->ignoreParentGroups);
            if (stop) break;
        }
    }
    return s;
}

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

/*
 * Walks from a transform up to the root and intersects the screen rects of the enabled masks met
 * on the way, so nested masks narrow one another.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectMask::ClipFor(const Transform* t, Rect& clip) {
    bool any = false;
    for (; t; t = t->parent()) {
        auto* rt = dynamic_cast<const RectTransform*>(t);
        if (!rt) continue;
        for (RectMask* m : t->gameObject()->GetComponents<RectMask>()) {
            if (!m->enabled()) continue;
            Rect r = rt->screenRect();
            if (!any) {
                clip = r;
                any = true;
                continue;
            }
            float x0 = std::max(clip.xMin(), r.xMin()), y0 = std::max(clip.yMin(), r.yMin());
            float x1 = std::min(clip.xMax(), r.xMax()), y1 = std::min(clip.yMax(), r.yMax());
            // Masks that don't overlap give a zero-sized clip, not a negative one; the result
            // stays true, as clipped to nothing.
            clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
    }
    return any;
}

HC_REGISTER_TYPE(RectMask, Behaviour)

}  // namespace engine

/*
 * Copies the source graphic's colour in each late update to the tint of the graphics on its own
 * object, and puts white back when disabled.
 */
#include "engine/ui/TintFollower.h"

#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"

namespace engine {

void TintFollower::Reflect(TypeBuilder<TintFollower>& r) {
    r.Field("source", &TintFollower::source);
}

void TintFollower::OnLateUpdate() {
    // Without a source the last tint stays.
    if (source) Tint(source->color);
}

void TintFollower::OnDisable() {
    Tint(Color::white());
}

void TintFollower::Tint(Color c) {
    for (Graphic* g : gameObject()->GetComponents<Graphic>()) g->SetTint(c);
}

HC_REGISTER_TYPE(TintFollower, Behaviour)

}  // namespace engine

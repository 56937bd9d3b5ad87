/*
 * Switches a trap's sensor object on and off around the base pick, drop and throw. The subclasses
 * supply the detector, and Arm does the switching.
 */
#include "world/weapons/TrapPickable.h"

#include "engine/object/SceneObject.h"
#include "world/weapons/BananaPeelDetector.h"
#include "world/weapons/MouseTrapDetector.h"

void TrapPickable::Pick(engine::Transform* pickPoint) {
    Pickable::Pick(pickPoint);
    Arm(false);
}

void TrapPickable::Drop(engine::Transform* dropPoint) {
    Pickable::Drop(dropPoint);
    // The sensor comes on after the base call has dealt with the release.
    Arm(true);
}

void TrapPickable::Throw(engine::Transform* cameraTransform, engine::Transform* throwPoint, float force) {
    Pickable::Throw(cameraTransform, throwPoint, force);
    Arm(true);
}

void TrapPickable::Arm(bool armed) const {
    // Switching the object off is what brings on the detector's OnDisable, which cancels a pending
    // fall and clears its fired flag.
    if (GrannyTrapDetector* detector = Detector()) detector->gameObject()->SetActive(armed);
}

void BananaPeelPickable::Reflect(engine::TypeBuilder<BananaPeelPickable>& r) {
    r.Field("peelDetector", &BananaPeelPickable::peelDetector);
}

GrannyTrapDetector* BananaPeelPickable::Detector() const {
    return peelDetector.get();
}

void MouseTrapPickable::Reflect(engine::TypeBuilder<MouseTrapPickable>& r) {
    r.Field("trapDetector", &MouseTrapPickable::trapDetector);
}

GrannyTrapDetector* MouseTrapPickable::Detector() const {
    return trapDetector.get();
}

HC_REGISTER_TYPE(TrapPickable, Pickable)
HC_REGISTER_TYPE(BananaPeelPickable, TrapPickable)
HC_REGISTER_TYPE(MouseTrapPickable, TrapPickable)

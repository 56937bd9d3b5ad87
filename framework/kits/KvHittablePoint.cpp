/*
 * Reads and writes the position of whichever transform Point() picks, so setting it without a
 * hittablePoint moves the component's own object.
 */
#include "framework/kits/KvHittablePoint.h"

void KvHittablePoint::Reflect(engine::TypeBuilder<KvHittablePoint>& r) {
    r.Field("hittablePoint", &KvHittablePoint::hittablePoint);
}

engine::Vector3 KvHittablePoint::GetHittablePoint() const {
    return Point()->position();
}

void KvHittablePoint::SetHittablePoint(engine::Vector3 point) {
    Point()->SetPosition(point);
}

HC_REGISTER_TYPE(KvHittablePoint, engine::Behaviour)

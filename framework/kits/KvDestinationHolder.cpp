/*
 * Reads position and rotation from the held transform at each call, so a moving destination gives
 * its current pose. Both queries throw std::logic_error when it is unset; GetDestination can be
 * tested for null first.
 */
#include "framework/kits/KvDestinationHolder.h"

#include <stdexcept>

void KvDestinationHolder::Reflect(engine::TypeBuilder<KvDestinationHolder>& r) {
    r.Field("destination", &KvDestinationHolder::destination);
}

engine::Vector3 KvDestinationHolder::GetDestinationPosition() const {
    if (!destination) throw std::logic_error("KvDestinationHolder has no destination");
    return destination->position();
}

engine::Quaternion KvDestinationHolder::GetDestinationRotation() const {
    if (!destination) throw std::logic_error("KvDestinationHolder has no destination");
    return destination->rotation();
}

HC_REGISTER_TYPE(KvDestinationHolder, engine::Behaviour)

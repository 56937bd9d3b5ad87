/*
 * Compares heights only and strictly: a ball level with the point fails, and a null hoop gives
 * false.
 */
#include "world/props/BasketBall.h"

#include "engine/object/Transform.h"

void BasketBall::Reflect(engine::TypeBuilder<BasketBall>& /*r*/) {}

bool BasketBall::IsAboveHoop(const engine::Transform* hoop) const {
    return hoop && transform()->position().y > hoop->position().y;
}

HC_REGISTER_TYPE(BasketBall, engine::Behaviour)

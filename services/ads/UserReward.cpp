/*
 * Makes the reward-kind holder known to the engine as a behaviour.
 */
#include "services/ads/UserReward.h"

HC_REGISTER_TYPE(UserReward, engine::Behaviour)

/*
 * Registers TimeScaleManager with its framework base, adding no behaviour of its own.
 */
#include "services/game/TimeScaleManager.h"

HC_REGISTER_TYPE(TimeScaleManager, KvGlobalTimeManager)

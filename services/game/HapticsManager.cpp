/*
 * Registers HapticsManager with its framework base, adding no behaviour of its own.
 */
#include "services/game/HapticsManager.h"

HC_REGISTER_TYPE(HapticsManager, KvHapticsManager)

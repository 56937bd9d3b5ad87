/*
 * Registers the silent analytics adapter with the engine's type system under KvBehaviour.
 */
#include "framework/analytics/KvOrvikAnalytics.h"

HC_REGISTER_TYPE(KvOrvikAnalytics, KvBehaviour)

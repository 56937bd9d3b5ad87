/*
 * Exposes the Android and iOS app tokens as named fields and registers the component with the
 * engine.
 */
#include "framework/analytics/AttributionSdkInitializer.h"

void AttributionSdkInitializer::Reflect(engine::TypeBuilder<AttributionSdkInitializer>& r) {
    r.Field("androidAppToken", &AttributionSdkInitializer::androidAppToken)
        .Field("iosAppToken", &AttributionSdkInitializer::iosAppToken);
}

HC_REGISTER_TYPE(AttributionSdkInitializer, engine::Behaviour)

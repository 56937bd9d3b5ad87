/*
 * Registers the marker buttons with KvUIButton as their base type.
 */
#include "framework/ui/KvMarkerButtons.h"

HC_REGISTER_TYPE(KvHomeButton, KvUIButton)
HC_REGISTER_TYPE(KvNextButton, KvUIButton)
HC_REGISTER_TYPE(KvRestartButton, KvUIButton)
HC_REGISTER_TYPE(KvSkipLevelButton, KvUIButton)
HC_REGISTER_TYPE(KvPrivacyPolicyButton, KvUIButton)

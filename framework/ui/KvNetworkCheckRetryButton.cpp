/*
 * Registers the connectivity retry button with KvUIButton as its base.
 */
#include "framework/ui/KvNetworkCheckRetryButton.h"

HC_REGISTER_TYPE(KvNetworkCheckRetryButton, KvUIButton)

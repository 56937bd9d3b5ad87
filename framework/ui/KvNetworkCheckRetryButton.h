#pragma once

#include "framework/ui/KvUIButton.h"

// Asks the connectivity check for an immediate check.
class KvNetworkCheckRetryButton : public KvUIButton {};

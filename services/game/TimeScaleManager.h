#pragma once

#include "core/time/KvGlobalTimeManager.h"
#include "engine/reflect/TypeBuilder.h"

// The framework's global time manager under the game's name.
class TimeScaleManager : public KvGlobalTimeManager {};

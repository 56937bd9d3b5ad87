#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "framework/audio/KvHapticsManager.h"

// The framework's haptics switch under the game's name.
class HapticsManager : public KvHapticsManager {};

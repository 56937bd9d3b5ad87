#pragma once

#include "engine/object/Behaviour.h"

// Marker base of a game's characters.
class KvCharacterBase : public engine::Behaviour {
protected:
    KvCharacterBase() = default;
};

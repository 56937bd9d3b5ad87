#pragma once

#include "core/base/KvRunStatics.h"
#include "engine/object/Ref.h"

class MouseChaseRat;

// A mouse of the cage touched by the cat while its sensor is armed: the group counts the catch.
struct MouseChaseRatsEvent {
    engine::Ref<MouseChaseRat> Rat;

    static void RatDetected(MouseChaseRat* rat);

private:
    static MouseChaseRatsEvent _e;
    // The record keeps the last mouse named; a new run starts with none.
    static const KvRunStatics::Entry _runReset;
};

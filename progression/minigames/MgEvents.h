#pragma once

#include "engine/object/Ref.h"

class MgFood;
class MgRat;

// A target's trigger reports the catch to its set.
struct MgFoodsEvent {
    engine::Ref<MgFood> Food;
    static void FoodDetected(MgFood* food);
};

struct MgRatsEvent {
    engine::Ref<MgRat> Rat;
    static void RatDetected(MgRat* rat);
};

struct MgRingsEvent {
    static void RingDetected();
};

// A set tells its game that every target is caught.
struct MgFoodRunGameEvent {
    static void AllFoodsCollected();
};

struct MgRatHuntGameEvent {
    static void AllRatsCollected();
};

struct MgSkyRingGameEvent {
    static void AllRingsCollected();
};

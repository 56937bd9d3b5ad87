/*
 * Defines one record type for two flows: parameter changes going to the animator, and bite clip
 * moments coming from it. Event tells a listener which of the field pairs, if any, is meaningful.
 */
#pragma once

#include <cstdint>

enum class DogAiAnimatorEvents : uint8_t {
    SetInt = 0,
    SetBool = 1,
    SetFloat = 2,
    SetTrigger = 3,
    BiteStart = 4,
    BiteEnd = 5,
    AttackEnd = 6,
};

// The dog's animation parameters, and its bite clip's events coming back.
struct DogAiAnimatorEvent {
    // Value-initialised to 0, which is SetInt, so an untouched record does not read as "no event".
    DogAiAnimatorEvents Event{};
    int IntId = 0;
    int IntValue = 0;
    int BoolId = 0;
    bool BoolValue = false;
    int FloatId = 0;
    float FloatValue = 0.0f;
    int TriggerId = 0;

    static void SetInt(int intId, int intValue);
    static void SetBool(int boolId, bool boolValue);
    static void SetFloat(int floatId, float floatValue);
    static void SetTrigger(int triggerId);
    static void BiteStart();
    static void BiteEnd();
    static void AttackEnd();

private:
    static void Raise(DogAiAnimatorEvents kind);
    static DogAiAnimatorEvent _e;
};

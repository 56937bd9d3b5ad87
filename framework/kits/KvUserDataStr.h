#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "framework/kits/Gender.h"

// The stored profile: name, gender and the local time it was made, in ticks.
struct KvUserDataStr {
    std::string Name;
    ::Gender Gender = ::Gender::None;
    int64_t TimeCreated = 0;

    KvUserDataStr() = default;
    KvUserDataStr(std::string name, ::Gender gender, int64_t timeCreated)
        : Name(std::move(name)), Gender(gender), TimeCreated(timeCreated) {}

    static void Reflect(engine::StructBuilder<KvUserDataStr>& r) {
        r.Field("Name", &KvUserDataStr::Name)
            .Field("Gender", &KvUserDataStr::Gender)
            .Field("TimeCreated", &KvUserDataStr::TimeCreated);
    }
};

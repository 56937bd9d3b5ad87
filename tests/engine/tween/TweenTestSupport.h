#pragma once

#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/tween/TweenScheduler.h"

namespace engine::test {

// An owner the tests can destroy at will.
struct TweenOwner : Object {};

// A value the tests tween, with a log of the callbacks that fired.
struct TweenProbe {
    float value = 0.0f;
    int writes = 0;
    std::vector<std::string> log;

    std::function<float()> Get() {
        return [this] { return value; };
    }
    std::function<void(float)> Set() {
        return [this](float v) {
            value = v;
            ++writes;
        };
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    // Every callback of a tween, logged under `name`.
    template <class H>
    H& Watch(H& h, const std::string& name) {
        h.OnStart(Note(name + ".start"))
            .OnStepComplete(Note(name + ".step"))
            .OnComplete(Note(name + ".complete"))
            .OnKill(Note(name + ".kill"));
        return h;
    }
};

}  // namespace engine::test

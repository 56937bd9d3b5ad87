#pragma once

#include "engine/core/EngineModule.h"

// Counts the requests that hold game time still, so that time resumes only when the last holder lets
// go: the pause panel, the mini-game end panel and the rare-item panel share one switch. Every scene
// load drops all holds and restores normal time, so no scene opens frozen (the load routine itself
// waits in game time).
class KvTimeStops : public engine::EngineModule {
public:
    // The running engine's counter, or null without an engine.
    static KvTimeStops* Get();

    void Hold() { ++holds_; }
    // One holder lets go; releasing with no hold left changes nothing.
    void Release() {
        if (holds_ > 0) --holds_;
    }
    bool Held() const { return holds_ > 0; }
    int Holds() const { return holds_; }

    void OnSceneActivated(engine::Scene& scene) override;

private:
    int holds_ = 0;
};

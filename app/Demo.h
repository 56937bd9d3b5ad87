#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/math/Vector3.h"

namespace engine {
class Engine;
}

// The headless demo: a list of steps (wait for a scene, tap a widget by name, play an input
// script, wait) run against a live engine, and a short report of what happened.
class Demo {
public:
    struct Report {
        std::vector<std::string> scenes;
        int frames = 0;
        double seconds = 0.0;
        double realSeconds = 0.0;
        std::vector<engine::Vector3> catPath;
        float catDistance = 0.0f;
        float catHighest = 0.0f;
        std::vector<std::string> notes;
        bool finished = false;
    };

    // Throws ContentError for a malformed step list.
    Demo(engine::Engine& engine, const std::string& stepsFile);
    ~Demo();

    // Advances the steps after a frame; false once every step is done or one has failed.
    bool AfterFrame();
    const Report& report() const { return report_; }
    std::string ReportText() const;

private:
    struct Step;
    bool Run(Step& step);
    void TrackScene();
    void TrackCat();

    engine::Engine& engine_;
    engine::DataDocument doc_;
    std::vector<std::unique_ptr<Step>> steps_;
    size_t current_ = 0;
    double stepStarted_ = 0.0;
    int tapPhase_ = 0;
    double lastSample_ = -1.0;
    Report report_;
};

#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {
class Engine;
class Transform;
}
class DemoObserver;

// The headless demo: a list of steps (wait for a scene, tap a widget, walk to or aim at an object,
// press an action, wait for something to happen in the game) run against a live engine, and a short
// report of what the player did and what happened.
class Demo {
public:
    struct Report {
        std::vector<std::string> scenes;
        int frames = 0;
        double gameSeconds = 0.0;
        double realSeconds = 0.0;
        std::vector<engine::Vector3> catPath;
        float catDistance = 0.0f;
        float catHighest = 0.0f;
        // What the player did and what the game did in answer, in order.
        std::vector<std::string> events;
        std::vector<std::string> problems;
        int fishAtStart = 0;
        int fishAtEnd = 0;
        float levelAtStart = 0.0f;
        float levelAtEnd = 0.0f;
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
    void Read(const std::string& stepsFile, int depth);
    bool Run(Step& step, double elapsed);
    bool RunTap(Step& step);
    bool RunWalk(Step& step);
    bool RunWalkAway(Step& step);
    bool RunAim(Step& step, double elapsed);
    // {"catchTargets": GAME}: plays the running mini-game to its end panel.
    bool RunCatch(Step& step, double elapsed);
    // A target is an object path (its position) or a point.
    static void ReadTarget(const engine::DataNode& n, Step& step);
    static bool TargetPosition(const Step& step, engine::Vector3& out);
    // Turns the cat's view (degrees) through the record the tutorial's camera turns use.
    void Look(float pitch, float yaw);
    void TrackScene();
    void TrackCat();
    void Fail(const std::string& why);
    static void ReadRareOffers(const engine::DataNode& s, Step& step);
    void RunRareOffers(const Step& step);
    void SyncEvents();

    engine::Engine& engine_;
    std::deque<engine::DataDocument> docs_;  // steps keep pointing into their file as includes are read
    std::vector<std::unique_ptr<Step>> steps_;
    std::unique_ptr<DemoObserver> observer_;
    size_t current_ = 0;
    double stepStarted_ = 0.0;
    int tapPhase_ = 0;
    double lastSample_ = -1.0;
    size_t eventsSeen_ = 0;
    engine::Ref<engine::Transform> lookCat_;
    float lookYaw_ = 0.0f;
    double catchCheckAt_ = 0.0;
    engine::Vector3 catchLastPos_;
    std::chrono::steady_clock::time_point wallStart_;
    Report report_;
};

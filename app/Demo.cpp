#include "Demo.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

struct Demo::Step {
    enum class Kind { WaitScene, Tap, Input, WaitInput, Wait, Load } kind = Kind::Wait;
    std::string name;
    double seconds = 0.0;
    double timeout = 30.0;
};

namespace {
std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file + ": cannot open file");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

Demo::Demo(Engine& engine, const std::string& stepsFile) : engine_(engine) {
    doc_ = DataDocument::ParseFile(stepsFile);
    try {
        DataNode steps = doc_.root()["steps"];
        if (!steps.IsArray()) doc_.root().Fail("expected \"steps\": [...]");
        for (size_t i = 0; i < steps.size(); ++i) {
            DataNode s = steps[i];
            auto step = std::make_unique<Step>();
            if (s.Has("timeout")) step->timeout = s["timeout"].AsDouble();
            if (s.Has("waitScene")) {
                step->kind = Step::Kind::WaitScene;
                step->name = s["waitScene"].AsString();
            } else if (s.Has("tap")) {
                step->kind = Step::Kind::Tap;
                step->name = s["tap"].AsString();
            } else if (s.Has("input")) {
                step->kind = Step::Kind::Input;
                step->name = s["input"].AsString();
            } else if (s.Has("load")) {
                step->kind = Step::Kind::Load;
                step->name = s["load"].AsString();
            } else if (s.Has("waitInput")) {
                step->kind = Step::Kind::WaitInput;
            } else if (s.Has("wait")) {
                step->kind = Step::Kind::Wait;
                step->seconds = s["wait"].AsDouble();
            } else {
                s.Fail("unknown demo step");
            }
            steps_.push_back(std::move(step));
        }
    } catch (const ContentError& e) {
        throw ContentError(stepsFile + ": " + e.what());
    }
}

Demo::~Demo() = default;

void Demo::TrackScene() {
    Scene* active = engine_.scenes().activeScene();
    std::string name = active ? active->name() : "";
    if (!name.empty() && (report_.scenes.empty() || report_.scenes.back() != name)) report_.scenes.push_back(name);
}

void Demo::TrackCat() {
    SceneObject* cat = SceneObject::FindWithTag("Player");
    if (!cat) return;
    double now = Time::realtimeSinceStartupAsDouble();
    if (lastSample_ >= 0.0 && now - lastSample_ < 1.0) return;
    lastSample_ = now;
    Vector3 p = cat->transform()->position();
    if (!report_.catPath.empty()) report_.catDistance += Vector3::Distance(report_.catPath.back(), p);
    report_.catHighest = std::max(report_.catHighest, p.y);
    report_.catPath.push_back(p);
}

bool Demo::Run(Step& step) {
    double now = Time::realtimeSinceStartupAsDouble();
    double elapsed = now - stepStarted_;
    auto& input = engine_.Module<InputModule>();
    switch (step.kind) {
        case Step::Kind::WaitScene:
            if (engine_.scenes().activeScene() && engine_.scenes().activeScene()->name() == step.name) return true;
            break;
        case Step::Kind::Wait:
            return elapsed >= step.seconds;
        case Step::Kind::Tap: {
            SceneObject* target = SceneObject::Find(step.name);
            auto* rect = target ? dynamic_cast<RectTransform*>(target->transform()) : nullptr;
            if (!rect) break;
            Vector2 centre = rect->screenRect().center();
            if (tapPhase_ == 0) {
                input.SetMousePosition(centre);
                input.SetMouseButton(0, true);
                tapPhase_ = 1;
                return false;
            }
            input.SetMouseButton(0, false);
            tapPhase_ = 0;
            report_.notes.push_back("tapped " + step.name);
            return true;
        }
        case Step::Kind::Input:
            input.Play(ScriptedInput::FromJson(ReadFile(engine_.config().assetsDir + "/" + step.name), step.name));
            return true;
        case Step::Kind::Load:
            SceneManager::LoadScene(step.name);
            return true;
        case Step::Kind::WaitInput:
            if (input.scriptDone()) return true;
            break;
    }
    if (elapsed > step.timeout) {
        report_.notes.push_back("step " + std::to_string(current_ + 1) + " timed out waiting for '" + step.name + "'");
        current_ = steps_.size();
        return false;
    }
    return false;
}

bool Demo::AfterFrame() {
    report_.frames++;
    report_.seconds = Time::timeAsDouble();
    report_.realSeconds = Time::realtimeSinceStartupAsDouble();
    TrackScene();
    TrackCat();
    while (current_ < steps_.size()) {
        if (!Run(*steps_[current_])) return current_ < steps_.size();
        ++current_;
        stepStarted_ = Time::realtimeSinceStartupAsDouble();
    }
    report_.finished = report_.notes.empty() || report_.notes.back().find("timed out") == std::string::npos;
    return false;
}

std::string Demo::ReportText() const {
    std::ostringstream out;
    out << "House Cat headless demo\n";
    out << "  scenes:  ";
    for (size_t i = 0; i < report_.scenes.size(); ++i) out << (i ? " -> " : "") << report_.scenes[i];
    out << "\n";
    char line[160];
    std::snprintf(line, sizeof line, "  frames:  %d (%.1f s of game time, %.1f s of real time)\n", report_.frames,
                  report_.seconds, report_.realSeconds);
    out << line;
    if (!report_.catPath.empty()) {
        Vector3 a = report_.catPath.front();
        Vector3 b = report_.catPath.back();
        std::snprintf(line, sizeof line,
                      "  the cat: from (%.1f, %.1f, %.1f) to (%.1f, %.1f, %.1f), %.1f m walked, highest %.2f m\n", a.x,
                      a.y, a.z, b.x, b.y, b.z, report_.catDistance, report_.catHighest);
        out << line;
    }
    for (auto& n : report_.notes) out << "  " << n << "\n";
    out << (report_.finished ? "  demo finished\n" : "  demo did not finish\n");
    return out.str();
}

/*
 * Plays a scripted list of steps against a live engine by faking input, and gathers a report of
 * the run. The constructor reads the whole list, included files too, into one flat sequence; after
 * that AfterFrame is to be called once a frame. It first samples the scene, the cat and the
 * observer, then runs the current step, whose handler returns true when it is done and false to be
 * asked again next frame. Progress within a step therefore lives in Demo's fields or in the step
 * itself. The observer's facts decide whether a step runs, when a walk may end early and when a
 * wait is over.
 */
#include "Demo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "DemoObserver.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMesh.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "progression/minigames/MgRings.h"
#include "progression/minigames/MgWanderSet.h"
#include "world/player/PlayerCameraLookEvent.h"
#include "world/player/PlayerData.h"
#include "world/rareitems/RareItemsManager.h"

using namespace engine;

// One flat record serves every kind, so some fields change meaning with it. `seconds` is a length
// of time for Wait, the settling time for AimAt and a distance for WalkAway, and `hasPoint`
// carries the on/off value for RareOffers. Handlers may write to their step while it runs.
struct Demo::Step {
    enum class Kind { WaitScene, Tap, Input, WaitInput, Wait, Load, WalkTo, WalkAway, AimAt, Press, WaitFor, RareOffers, CatchTargets } kind =
        Kind::Wait;
    std::string name;
    std::string as;  // what a tap means to the player, for the report
    bool hasPoint = false;
    Vector3 point;
    Vector3 offset;  // added to the target's position
    // Horizontal distance at which a walk counts as arrived; height plays no part.
    float within = 0.8f;
    float pitch = 0.0f;
    bool optional = false;  // on timeout, go on instead of failing
    std::string when;       // run only once the game has shown this fact
    std::string until;      // a walk ends early once the game shows this fact
    double seconds = 0.0;
    // Counted from the start of the step. Kinds that return straight from Run, such as Wait, are
    // not held to it.
    double timeout = 30.0;
};

namespace {
// Binary mode hands the bytes over unchanged, without newline translation. An empty file gives an
// empty string, while one that cannot be opened throws.
std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file + ": cannot open file");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

Vector3 ReadVector(const DataNode& n) {
    // The length is checked before the elements are read, so a list of two or four numbers is
    // reported instead of being half used.
    if (!n.IsArray() || n.size() != 3) n.Fail("expected [x, y, z]");
    return {static_cast<float>(n[0].AsDouble()), static_cast<float>(n[1].AsDouble()),
            static_cast<float>(n[2].AsDouble())};
}
}  // namespace

void Demo::ReadTarget(const DataNode& n, Step& step) {
    if (n.IsArray()) {
        // A point is fixed once read. A path leaves hasPoint false, so the object is looked up
        // again on each call and a moving target is followed.
        step.hasPoint = true;
        step.point = ReadVector(n);
    } else {
        step.name = n.AsString();
    }
}

Demo::Demo(Engine& engine, const std::string& stepsFile)
    : engine_(engine), observer_(std::make_unique<DemoObserver>()), wallStart_(std::chrono::steady_clock::now()) {
    // Rare-item offers pop up at random moments and stop game time: a scripted walk would stall under
    // one. Step files that are about them switch them on with {"rareOffers": true}.
    RareItemsManager::SetOffersAllowed(false);
    // Reading happens here in full, so a malformed include shows up before the first frame is
    // played.
    Read(stepsFile, 0);
}

// {"rareOffers": true} lets offers pop up from now on; false stops them again.
void Demo::ReadRareOffers(const DataNode& s, Step& step) {
    step.kind = Step::Kind::RareOffers;
    // hasPoint is borrowed as the on/off value; RunRareOffers reads it back.
    step.hasPoint = s["rareOffers"].AsBool();
}

// The switch is thrown when the run reaches the step, not when its file is read, so steps before
// it still play under the earlier setting.
void Demo::RunRareOffers(const Step& step) {
    RareItemsManager::SetOffersAllowed(step.hasPoint);
    report_.events.push_back(step.hasPoint ? "let rare-item offers come" : "asked for no more rare-item offers");
}

// A step list may take in another file's steps with {"include": "demo/other.json"}.
void Demo::Read(const std::string& stepsFile, int depth) {
    // The first file is depth 0, so includes may go four levels down and a fifth throws. This also
    // ends a file that includes itself.
    if (depth > 4) throw ContentError(stepsFile + ": includes nest too deep");
    // `doc` must stay valid while nested calls add their own documents, because the rest of this
    // file is read after an include returns. Adding at the end of a deque leaves references to its
    // elements intact, which a vector would not promise.
    docs_.push_back(DataDocument::ParseFile(stepsFile));
    const DataDocument& doc = docs_.back();
    try {
        DataNode steps = doc.root()["steps"];
        if (!steps.IsArray()) doc.root().Fail("expected \"steps\": [...]");
        for (size_t i = 0; i < steps.size(); ++i) {
            DataNode s = steps[i];
            if (s.Has("include")) {
                // Marks where the included steps will begin. With three steps already read and two
                // taken in, the loop below touches indexes 3 and 4 and leaves the earlier ones
                // alone.
                const size_t first = steps_.size();
                Read(engine_.config().assetsDir + "/" + s["include"].AsString(), depth + 1);
                // The include's condition replaces any "when" the taken-in steps had, those from
                // deeper includes as well; the two are not combined.
                if (s.Has("when"))
                    for (size_t k = first; k < steps_.size(); ++k) steps_[k]->when = s["when"].AsString();
                continue;
            }
            auto step = std::make_unique<Step>();
            // Options are read before the kind is known, and an absent one keeps the default from
            // Step. Whether an option matters is up to the handler: a walk uses "pitch", while an
            // aim works out its own.
            if (s.Has("timeout")) step->timeout = s["timeout"].AsDouble();
            if (s.Has("within")) step->within = static_cast<float>(s["within"].AsDouble());
            if (s.Has("pitch")) step->pitch = static_cast<float>(s["pitch"].AsDouble());
            if (s.Has("as")) step->as = s["as"].AsString();
            if (s.Has("offset")) step->offset = ReadVector(s["offset"]);
            if (s.Has("optional")) step->optional = s["optional"].AsBool();
            if (s.Has("when")) step->when = s["when"].AsString();
            if (s.Has("until")) step->until = s["until"].AsString();
            // The first key found in this order decides the kind, so an entry with both "tap" and
            // "wait" is a tap.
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
                // The key's presence is enough; its value is not read.
                step->kind = Step::Kind::WaitInput;
            } else if (s.Has("wait")) {
                step->kind = Step::Kind::Wait;
                step->seconds = s["wait"].AsDouble();
            } else if (s.Has("walkTo")) {
                step->kind = Step::Kind::WalkTo;
                ReadTarget(s["walkTo"], *step);
            } else if (s.Has("walkAwayFrom")) {
                step->kind = Step::Kind::WalkAway;
                step->name = s["walkAwayFrom"].AsString();
                step->seconds = s.Has("distance") ? s["distance"].AsDouble() : 5.0;
            } else if (s.Has("aimAt")) {
                step->kind = Step::Kind::AimAt;
                ReadTarget(s["aimAt"], *step);
                step->seconds = s.Has("settle") ? s["settle"].AsDouble() : 0.6;
            } else if (s.Has("press")) {
                step->kind = Step::Kind::Press;
                step->name = s["press"].AsString();
            } else if (s.Has("catchTargets")) {
                step->kind = Step::Kind::CatchTargets;
                step->name = s["catchTargets"].AsString();
            } else if (s.Has("waitFor")) {
                step->kind = Step::Kind::WaitFor;
                step->name = s["waitFor"].AsString();
            } else if (s.Has("rareOffers")) {
                ReadRareOffers(s, *step);
            } else {
                s.Fail("unknown demo step");
            }
            steps_.push_back(std::move(step));
        }
    } catch (const ContentError& e) {
        // Each level puts its own file name in front, so an error in an included file reads as a
        // chain from the outermost file to the one at fault.
        throw ContentError(stepsFile + ": " + e.what());
    }
}

// Defined here because the unique_ptr members need the full types of Step and DemoObserver to
// delete them, and the header only declares both.
Demo::~Demo() = default;

// A name is added only when it differs from the last one, so frames in A, A, B, A are reported as
// A, B, A. Frames without an active scene add nothing.
void Demo::TrackScene() {
    Scene* active = engine_.scenes().activeScene();
    std::string name = active ? active->name() : "";
    if (!name.empty() && (report_.scenes.empty() || report_.scenes.back() != name)) report_.scenes.push_back(name);
}

void Demo::TrackCat() {
    SceneObject* cat = SceneObject::FindWithTag("Player");
    if (!cat) return;
    double now = Time::realtimeSinceStartupAsDouble();
    // Takes at most one sample a second; the negative starting value lets the first one through at
    // once. The distance is the sum of straight lines between samples, so a winding path comes out
    // shorter than it was.
    if (lastSample_ >= 0.0 && now - lastSample_ < 1.0) return;
    lastSample_ = now;
    Vector3 p = cat->transform()->position();
    if (!report_.catPath.empty()) report_.catDistance += Vector3::Distance(report_.catPath.back(), p);
    report_.catHighest = std::max(report_.catHighest, p.y);
    report_.catPath.push_back(p);
}

// The number is one-based and counts through the flattened list, included steps too. The message
// has to be built before current_ moves to the end, which is what stops the run.
void Demo::Fail(const std::string& why) {
    report_.problems.push_back("step " + std::to_string(current_ + 1) + ": " + why);
    current_ = steps_.size();
}

// eventsSeen_ is the index of the first observer line not yet copied, so each is taken once.
// Copying them lets the game's lines mix with those the demo writes itself.
void Demo::SyncEvents() {
    const auto& seen = observer_->events();
    for (; eventsSeen_ < seen.size(); ++eventsSeen_) report_.events.push_back(seen[eventsSeen_]);
}

// A tap takes two calls, the press on one frame and the release on the next, so the engine gets a
// frame with the button down. tapPhase_ holds the half reached and must be back at 0 for the next
// tap.
bool Demo::RunTap(Step& step) {
    auto& input = engine_.Module<InputModule>();
    SceneObject* target = SceneObject::Find(step.name);
    auto* rect = target && target->activeInHierarchy() ? dynamic_cast<RectTransform*>(target->transform()) : nullptr;
    // A widget that is missing, inactive or without a RectTransform counts as not there yet, so
    // the step keeps asking until its timeout.
    if (!rect) return false;
    Vector2 centre = rect->screenRect().center();
    if (tapPhase_ == 0) {
        input.SetMousePosition(centre);
        input.SetMouseButton(0, true);
        tapPhase_ = 1;
        return false;
    }
    input.SetMouseButton(0, false);
    tapPhase_ = 0;
    if (!step.as.empty()) report_.events.push_back(step.as);
    return true;
}

// A fixed point succeeds at once. A named object has to exist and be active, and the callers take
// false as "try again next frame".
bool Demo::TargetPosition(const Step& step, Vector3& out) {
    if (step.hasPoint) {
        out = step.point + step.offset;
        return true;
    }
    SceneObject* target = SceneObject::Find(step.name);
    if (!target || !target->activeInHierarchy()) return false;
    out = target->transform()->position() + step.offset;
    return true;
}

void Demo::Look(float pitch, float yaw) {
    // The look smooths towards the angle it is given without wrapping it, so keep one continuous yaw
    // from the angle the cat started with.
    Transform* cat = PlayerData::PlayerTransform();
    if (!cat) return;
    // A new cat transform starts again from its own facing, since the yaw built up for the last
    // one says nothing about it.
    if (lookCat_.get() != cat) {
        lookCat_ = cat;
        lookYaw_ = cat->eulerAngles().y;
    }
    // Adds the shortest signed turn instead of storing the new angle. From 350 towards 10 the turn
    // is +20, giving 370, so the smoothing goes 20 degrees on and not 340 back.
    lookYaw_ += Mathf::DeltaAngle(lookYaw_, yaw);
    PlayerCameraLookEvent::SetNewRotation(pitch, lookYaw_);
}

// Steers afresh on each call: it picks a heading, turns the view to it and pushes forward. It ends
// on arrival or on the step's "until" fact, and takes the forward push back then.
bool Demo::RunWalk(Step& step) {
    auto& input = engine_.Module<InputModule>();
    Transform* cat = PlayerData::PlayerTransform();
    Vector3 goal;
    if (!cat || !TargetPosition(step, goal)) return false;
    Vector3 to = goal - cat->position();
    // Height is dropped, so standing right below a target on a shelf counts as having reached it.
    to.y = 0.0f;
    if (to.magnitude() <= step.within || (!step.until.empty() && observer_->Saw(step.until))) {
        input.SetVirtualAxis("Vertical", 0.0f);
        return true;
    }
    // Round walls and furniture along the navigation mesh, as a player would walk.
    Vector3 heading = to;
    NavMeshPath path;
    Vector3 from = cat->position();
    // Both ends are set to height zero before the path is asked for, so a raised goal or a cat on
    // furniture is looked up at floor level.
    from.y = 0.0f;
    goal.y = 0.0f;
    // The first corner not yet reached; past the mesh's end (a partial path), straight on.
    if (NavMesh::CalculatePath(from, goal, NavMesh::AllAreas, path)) {
        // Corner 0 is the start of the path. Corners within 0.3 are taken as reached: with the
        // next ones 0.2 and 1.5 away the cat heads for the second, instead of turning about on the
        // first.
        for (size_t i = 1; i < path.corners.size(); ++i) {
            Vector3 leg = path.corners[i] - cat->position();
            leg.y = 0.0f;
            if (leg.magnitude() > 0.3f) {
                heading = leg;
                break;
            }
        }
    }
    // Yaw runs from +z towards +x, hence atan2(x, z): a heading of (0, 0, 1) gives 0 degrees and
    // (1, 0, 0) gives 90.
    Look(step.pitch, std::atan2(heading.x, heading.z) * Mathf::Rad2Deg);
    input.SetVirtualAxis("Vertical", 1.0f);
    return false;
}

// Turns its back on the target and walks off to a point of the mesh `seconds` metres further away.
bool Demo::RunWalkAway(Step& step) {
    Transform* cat = PlayerData::PlayerTransform();
    SceneObject* target = SceneObject::Find(step.name);
    if (!cat || !target) return false;
    // The goal is worked out once and kept in the step. Recomputed each frame it would move off
    // ahead of the cat and never be reached.
    if (!step.hasPoint) {
        Vector3 away = cat->position() - target->transform()->position();
        away.y = 0.0f;
        // A cat standing on the target has no direction away from it, so forward is used.
        away = away.magnitude() > 0.01f ? away.normalized() : Vector3::forward();
        NavMeshHit hit;
        Vector3 goal = cat->position() + away * static_cast<float>(step.seconds);
        // Snaps the goal to the mesh within 4 units, or keeps it as it is. A cat 2 units from the
        // target with a distance of 5 aims for a spot 7 units from it.
        step.point = NavMesh::SamplePosition(goal, hit, 4.0f, NavMesh::AllAreas) ? hit.position : goal;
        step.hasPoint = true;
        step.within = 0.6f;
    }
    return RunWalk(step);
}

namespace {
bool Shown(const std::string& path) {
    SceneObject* found = SceneObject::Find(path);
    return found && found->activeInHierarchy();
}
}  // namespace

// The mini-game autopilot: walks the cat along the navigation mesh to the nearest target of the
// running game still loose (in the sky ring, the lit ring) and jumps where the target hangs above
// the cat's reach or the cat is stuck; done once the end panel shows.
bool Demo::RunCatch(Step& step, double elapsed) {
    auto& input = engine_.Module<InputModule>();
    if (Shown("MiniGamesHud/EndPanel/Content")) {
        input.SetVirtualAxis("Vertical", 0.0f);
        return true;
    }
    SceneObject* game = SceneObject::Find("MiniGames/" + step.name);
    Transform* cat = PlayerData::PlayerTransform();
    if (!game || !game->activeInHierarchy() || !cat) return false;
    bool found = false;
    Vector3 goal;
    // A game with rings is steered by its current ring alone; with none active the cat waits and
    // the wander set is not tried.
    if (auto* rings = game->GetComponentInChildren<MgRings>()) {
        if (MgRing* ring = rings->CurrentRing(); ring && ring->gameObject()->activeInHierarchy()) {
            goal = ring->transform()->position();
            found = true;
        }
    } else if (auto* set = game->GetComponentInChildren<MgWanderSet>()) {
        // Squared distances sort the same way as real ones, so no root is needed to find the
        // nearest.
        float best = 1e9f;
        for (Transform* child : set->transform()->children()) {
            if (!child->gameObject()->activeSelf()) continue;
            const float d = (child->position() - cat->position()).sqrMagnitude();
            if (d < best) best = d, goal = child->position(), found = true;
        }
    }
    if (!found) {
        input.SetVirtualAxis("Vertical", 0.0f);
        return false;
    }
    Vector3 flat = goal - cat->position();
    flat.y = 0.0f;
    const float near = flat.magnitude();
    const bool ring = game->GetComponentInChildren<MgRings>() != nullptr;
    if (!ring || near > 2.5f) {
        // A target on the floor, or a ring still far: along the navigation mesh.
        step.hasPoint = true;
        step.point = goal;
        step.offset = Vector3{};
        // Far tighter than an ordinary walk, so the cat runs right into the target. RunWalk's
        // result is ignored because the end panel decides when this step is over.
        step.within = 0.05f;
        RunWalk(step);
    } else {
        // Near a ring: straight at it (onto the bed for the one above it), slowing down so the cat
        // does not circle round it while its view turns.
        Look(0.0f, std::atan2(flat.x, flat.z) * Mathf::Rad2Deg);
        // Full speed from 1.2 outwards, then in proportion: 0.6 away gives 0.5. At 0.3 the sum
        // would be 0.25, so the floor of 0.35 keeps the cat moving.
        input.SetVirtualAxis("Vertical", near < 1.2f ? std::max(0.35f, near / 1.2f) : 1.0f);
    }
    // Every half second: a jump when the target is overhead and near, or the cat has not moved.
    if (elapsed - catchCheckAt_ >= 0.5 || elapsed < catchCheckAt_) {
        // The second half of the condition above serves a later catch step, whose elapsed starts
        // from zero again while catchCheckAt_ still holds a time from the one before.
        const bool high = goal.y - cat->position().y > 0.45f && near < 1.2f;
        // The first second is left out because the stored position may not belong to this step
        // yet.
        const bool stuck = elapsed > 1.0 && (cat->position() - catchLastPos_).magnitude() < 0.1f;
        if (high || stuck) input.TapVirtualButton("Jump");
        // Stored only at a check, so "stuck" compares places half a second apart. From one frame
        // to the next even a running cat could move less than 0.1.
        catchLastPos_ = cat->position();
        catchCheckAt_ = elapsed;
    }
    return false;
}

bool Demo::RunAim(Step& step, double elapsed) {
    Camera* camera = PlayerData::PlayerCamera();
    Vector3 goal;
    if (!camera || !TargetPosition(step, goal)) return false;
    Vector3 to = goal - camera->transform()->position();
    float flat = std::sqrt(to.x * to.x + to.z * to.z);
    // Raising the view is a negative pitch: a target 1 above and 1 away gives -45. The angles are
    // taken from the camera, not the cat, and set again each call while the smoothed view catches
    // up.
    Look(-std::atan2(to.y, flat) * Mathf::Rad2Deg, std::atan2(to.x, to.z) * Mathf::Rad2Deg);
    return elapsed >= step.seconds;
}

bool Demo::Run(Step& step, double elapsed) {
    auto& input = engine_.Module<InputModule>();
    // A step whose fact has not been seen is skipped, not waited for. Use a WaitFor step ahead of
    // it to wait.
    if (!step.when.empty() && !observer_->Saw(step.when)) return true;
    bool done = false;
    switch (step.kind) {
        case Step::Kind::WaitScene:
            done = engine_.scenes().activeScene() && engine_.scenes().activeScene()->name() == step.name;
            break;
        case Step::Kind::Wait:
            // Returns before the timeout check, so a wait of 60 seconds lasts 60 under the default
            // timeout of 30.
            return elapsed >= step.seconds;
        case Step::Kind::Tap:
            done = RunTap(step);
            break;
        case Step::Kind::Input:
            // Starts the script and moves on at once, so later steps run alongside it; WaitInput
            // is the step that waits for its end.
            input.Play(ScriptedInput::FromJson(ReadFile(engine_.config().assetsDir + "/" + step.name), step.name));
            return true;
        case Step::Kind::Load:
            SceneManager::LoadScene(step.name);
            return true;
        case Step::Kind::WaitInput:
            done = input.scriptDone();
            break;
        case Step::Kind::WalkTo:
            done = RunWalk(step);
            break;
        case Step::Kind::WalkAway:
            done = RunWalkAway(step);
            break;
        case Step::Kind::AimAt:
            done = RunAim(step, elapsed);
            break;
        case Step::Kind::Press:
            input.TapVirtualButton(step.name);
            return true;
        case Step::Kind::WaitFor:
            done = observer_->Saw(step.name);
            break;
        case Step::Kind::RareOffers:
            RunRareOffers(step);
            return true;
        case Step::Kind::CatchTargets:
            done = RunCatch(step, elapsed);
            break;
    }
    if (done) return true;
    // `done` is tested first, so a step that completes on the very frame its time runs out still
    // passes.
    if (elapsed > step.timeout) {
        // A walk may have left forward pushed, and an optional step goes on from here, so the push
        // is taken back in both cases.
        input.SetVirtualAxis("Vertical", 0.0f);
        if (step.optional) return true;
        std::string what = step.kind == Step::Kind::WaitFor ? "\"" + step.name + "\" never happened"
                                                            : "timed out on '" + step.name + "'";
        if (Transform* cat = PlayerData::PlayerTransform()) {
            char at[64];
            Vector3 p = cat->position();
            std::snprintf(at, sizeof at, " with the cat at (%.1f, %.1f, %.1f)", p.x, p.y, p.z);
            what += at;
        }
        Fail(what);
    }
    return false;
}

// The observer runs before the steps, so a fact from this frame can release a step at once. The
// totals are copied each frame, which keeps the report usable wherever the run stops.
bool Demo::AfterFrame() {
    report_.frames++;
    report_.gameSeconds = Time::timeAsDouble();
    report_.realSeconds = Time::realtimeSinceStartupAsDouble();
    TrackScene();
    TrackCat();
    observer_->AfterFrame();
    SyncEvents();
    report_.fishAtStart = observer_->fishAtStart();
    report_.fishAtEnd = observer_->fish();
    report_.levelAtStart = observer_->levelAtStart();
    report_.levelAtEnd = observer_->level();
    // Steps that finish at once, such as a press or a skipped one, follow each other within one
    // frame; the loop leaves at the first that needs more time.
    while (current_ < steps_.size()) {
        double elapsed = Time::realtimeSinceStartupAsDouble() - stepStarted_;
        // Fail has moved current_ to the end, so this returns false after a failure and true while
        // a step is merely unfinished.
        if (!Run(*steps_[current_], elapsed)) return current_ < steps_.size();
        ++current_;
        stepStarted_ = Time::realtimeSinceStartupAsDouble();
    }
    // A call made after a failure skips the loop and lands here too, so the problems decide the
    // result.
    report_.finished = report_.problems.empty();
    return false;
}

std::string Demo::ReportText() const {
    std::ostringstream out;
    out << "House Cat headless demo\n";
    out << "  scenes:  ";
    for (size_t i = 0; i < report_.scenes.size(); ++i) out << (i ? " -> " : "") << report_.scenes[i];
    out << "\n";
    // Measures the time really spent since construction, on a clock that system time changes do
    // not move, to set beside the engine's own times.
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    char line[200];
    std::snprintf(line, sizeof line, "  played:  %.1f s (%.1f s of game time, %d frames), simulated in %.1f s\n",
                  report_.realSeconds, report_.gameSeconds, report_.frames, wall);
    out << line;
    if (!report_.catPath.empty()) {
        std::snprintf(line, sizeof line, "  the cat: walked %.1f m, climbed as high as %.2f m\n", report_.catDistance,
                      report_.catHighest);
        out << line;
    }
    for (auto& e : report_.events) out << "  - " << e << "\n";
    std::snprintf(line, sizeof line, "  fish:    %d at the start, %d at the end\n", report_.fishAtStart,
                  report_.fishAtEnd);
    out << line;
    std::snprintf(line, sizeof line, "  level:   %.2f at the start, %.2f at the end (level and progress)\n",
                  report_.levelAtStart, report_.levelAtEnd);
    out << line;
    for (auto& p : report_.problems) out << "  problem: " << p << "\n";
    out << (report_.finished ? "  demo finished\n" : "  demo did not finish\n");
    return out.str();
}

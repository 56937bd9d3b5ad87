/*
 * Fills its members from project.json and answers lookups by scene name, layer name or layer
 * number from them. Load parses the file, writes the values it finds over the defaults and hands
 * the time section to ReadTime; ApplyTo later copies the two checked time settings into a
 * TimeState. The parsed document stays in the object so that Section can hand out other parts of
 * it. LayerMask is a static front to the current engine's project.
 */
#include "engine/scene/Project.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace engine {

void Project::Load(const std::string& assetsDir) {
    file_ = assetsDir + "/project.json";
    if (!std::filesystem::exists(file_)) return;
    doc_ = DataDocument::ParseFile(file_);
    loaded_ = true;
    DataNode root = doc_.root();
    try {
        if (!root.IsObject()) root.Fail("expected an object");
        DataNode scenes = root["scenes"];
        for (size_t i = 0; i < scenes.size(); ++i) {
            scenes_.push_back({scenes[i]["name"].AsString(), scenes[i]["file"].AsString()});
        }
        if (root.Has("firstScene")) firstScene_ = root["firstScene"].AsString();
        // Needs the scene list read first: a project that names no first scene starts in the first
        // one listed.
        if (firstScene_.empty() && !scenes_.empty()) firstScene_ = scenes_.front().name;
        if (root.Has("servicesTemplate")) servicesTemplate_ = root["servicesTemplate"].AsString();
        if (root.Has("applicationIdentifier")) applicationIdentifier_ = root["applicationIdentifier"].AsString();
        DataNode layers = root["layers"];
        if (layers.valid()) {
            if (!layers.IsArray() || layers.size() > 32) layers.Fail("expected up to 32 layer names");
            // Fills slots from 0 up and leaves the rest at their defaults: with two names listed,
            // slot 5 is still "UI".
            for (size_t i = 0; i < layers.size(); ++i) layers_[i] = layers[i].AsString();
        }
        DataNode tags = root["tags"];
        for (size_t i = 0; i < tags.size(); ++i) tags_.push_back(tags[i].AsString());
        root["executionOrder"].ForEachMember([](const std::string& type, const DataNode& order) {
            // Goes to the type registry the process shares, not into this object.
            TypeRegistry::Get().SetExecutionOrder(type, static_cast<int>(order.AsInt()));
        });
        ReadTime(root["time"]);
    } catch (const ContentError& e) {
        // Puts the file name in front of field errors from the steps above, ReadTime included.
        throw ContentError(file_ + ": " + e.what());
    }
}

void Project::ReadTime(const DataNode& time) {
    if (!time.valid()) return;
    if (!time.IsObject()) time.Fail("expected an object");
    auto read = [](const DataNode& n, double lo, double hi) {
        double v = n.AsDouble();
        // NaN fails neither comparison, so finiteness needs its own test.
        if (!std::isfinite(v) || v < lo || v > hi) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "must be from %g to %g seconds, not %s", lo, hi, n.Dump().c_str());
            n.Fail(buf);
        }
        return static_cast<float>(v);
    };
    if (time.Has("fixedDeltaTime")) {
        fixedDeltaTime_ = read(time["fixedDeltaTime"], Time::kMinFixedDeltaTime, Time::kMaxFixedDeltaTime);
    }
    if (time.Has("maximumDeltaTime")) {
        maximumDeltaTime_ = read(time["maximumDeltaTime"], Time::kMinFixedDeltaTime, Time::kMaxMaximumDeltaTime);
    }
    // The frame's step budget is maximumDeltaTime / fixedDeltaTime: bound the steps one frame may run.
    if (maximumDeltaTime_ < fixedDeltaTime_ || maximumDeltaTime_ / fixedDeltaTime_ > Time::kMaxStepsPerFrame) {
        // Two values can each be in range and still clash. When the file gives no
        // maximumDeltaTime, its default is what clashes with the given fixedDeltaTime, so the
        // error lands on the whole time section and says so. The defaults pass with (1/3) / 0.02,
        // about 16.7 steps.
        char buf[160];
        std::snprintf(buf, sizeof buf, "must be from fixedDeltaTime (%g) to %g times it, not %g",
                      static_cast<double>(fixedDeltaTime_), static_cast<double>(Time::kMaxStepsPerFrame),
                      static_cast<double>(maximumDeltaTime_));
        (time.Has("maximumDeltaTime") ? time["maximumDeltaTime"] : time).Fail(
            time.Has("maximumDeltaTime") ? buf : std::string("maximumDeltaTime (default) ") + buf);
    }
}

void Project::ApplyTo(TimeState& time) const {
    time.fixedDeltaTime = fixedDeltaTime_;
    time.maximumDeltaTime = maximumDeltaTime_;
}

const Project::SceneEntry* Project::FindScene(std::string_view name) const {
    for (auto& s : scenes_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

int Project::SceneIndex(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i) {
        if (scenes_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int Project::LayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i) {
        // Unnamed slots are skipped, so an empty name gives -1 and not the first free slot.
        if (!layers_[i].empty() && layers_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string& Project::LayerName(int index) const {
    static const std::string none;
    // The empty string is static so that the returned reference stays valid for an index out of
    // range.
    return index >= 0 && index < 32 ? layers_[static_cast<size_t>(index)] : none;
}

void Project::SetLayerName(int index, std::string name) {
    if (index >= 0 && index < 32) layers_[static_cast<size_t>(index)] = std::move(name);
}

DataNode Project::Section(std::string_view name) const {
    if (!loaded_) return {};
    return doc_.root()[name];
}

int LayerMask::NameToLayer(std::string_view name) { return Engine::Current().project().LayerIndex(name); }
std::string LayerMask::LayerToName(int layer) { return Engine::Current().project().LayerName(layer); }
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        // Unknown names add no bit. With the default layers, "Water" (4) and "UI" (5) give 16 | 32
        // = 48.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

}  // namespace engine

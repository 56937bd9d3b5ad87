#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/data/DataNode.h"

namespace engine {

struct TimeState;

// assets/project.json: scenes, layers, tags, execution order, time settings and the sections each
// module reads for itself (physics, navigation, input, ui).
class Project {
public:
    struct SceneEntry {
        std::string name;
        std::string file;
    };

    // A missing file gives the defaults; a broken one throws ContentError naming file and field.
    void Load(const std::string& assetsDir);
    void ApplyTo(TimeState& time) const;

    const std::vector<SceneEntry>& scenes() const { return scenes_; }
    const SceneEntry* FindScene(std::string_view name) const;
    int SceneIndex(std::string_view name) const;
    const std::string& firstScene() const { return firstScene_; }
    // The run-long service objects, as a template: the first scene places it, and a run started in
    // any other scene gets it first (empty: the project has none).
    const std::string& servicesTemplate() const { return servicesTemplate_; }
    const std::string& applicationIdentifier() const { return applicationIdentifier_; }
    const std::string& file() const { return file_; }
    // False when the assets folder holds no project.json.
    bool loaded() const { return loaded_; }

    int LayerIndex(std::string_view name) const;
    const std::string& LayerName(int index) const;
    void SetLayerName(int index, std::string name);
    const std::vector<std::string>& tags() const { return tags_; }

    // A module's own section; invalid when absent.
    DataNode Section(std::string_view name) const;

private:
    // time.fixedDeltaTime and time.maximumDeltaTime, in seconds, checked against Time's bounds.
    void ReadTime(const DataNode& time);

    std::string file_;
    DataDocument doc_;
    bool loaded_ = false;
    std::vector<SceneEntry> scenes_;
    std::string firstScene_;
    std::string servicesTemplate_;
    std::string applicationIdentifier_ = "com.housecat.game";
    std::array<std::string, 32> layers_{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    std::vector<std::string> tags_;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
};

// Layer names and masks from the project settings.
struct LayerMask {
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine

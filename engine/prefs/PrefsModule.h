#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/EngineConfig.h"
#include "engine/core/EngineModule.h"

namespace engine {

class PrefsStore;

// Owns the engine's preference store and commits it at the end of every frame, on pause and on quit.
class PrefsModule : public EngineModule {
public:
    PrefsModule();
    ~PrefsModule() override;

    void OnEndOfFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    PrefsStore& store() { return *store_; }

    // The data folder: the configured one, else $XDG_DATA_HOME/housecat, else ~/.local/share/housecat.
    static std::filesystem::path DataDir(const EngineConfig& config);
    static std::filesystem::path StoreFile(const EngineConfig& config) {
        return DataDir(config) / "prefs.db";
    }

private:
    std::unique_ptr<PrefsStore> store_;
    PrefsStore* previous_ = nullptr;
};

}  // namespace engine

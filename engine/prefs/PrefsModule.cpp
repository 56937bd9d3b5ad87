#include "engine/prefs/PrefsModule.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

std::unique_ptr<PrefsStore> OpenFor(const EngineConfig& config) {
    if (config.inMemoryPrefs) return PrefsStore::InMemory();
    return PrefsStore::OpenFile(PrefsModule::StoreFile(config));
}

}  // namespace

// Opened at construction, before any module attaches, so attach code may already read preferences.
PrefsModule::PrefsModule()
    : store_(Engine::HasCurrent() ? OpenFor(Engine::Current().config()) : PrefsStore::InMemory()) {
    previous_ = Prefs::current();
    Prefs::SetCurrent(store_.get());
}

PrefsModule::~PrefsModule() {
    store_->Commit();
    if (Prefs::current() == store_.get()) Prefs::SetCurrent(previous_);
}

void PrefsModule::OnEndOfFrame() {
    store_->CommitIfDue();
}

void PrefsModule::OnPause(bool paused) {
    if (paused) store_->Commit();
}

void PrefsModule::OnQuit() {
    store_->Commit();
}

std::filesystem::path PrefsModule::DataDir(const EngineConfig& config) {
    if (!config.dataDir.empty()) return config.dataDir;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The base-directory convention ignores relative values.
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "housecat";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local/share/housecat";
}

// Last in every phase: writes made in other modules' end-of-frame work are committed the same frame.
HC_ENGINE_MODULE(PrefsModule, 1000)

}  // namespace engine

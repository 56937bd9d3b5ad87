/*
 * Passes the static preference calls to the store in gCurrent, which is not owned here, so whoever
 * sets it must replace or clear it before the store is destroyed.
 */
#include "engine/prefs/Prefs.h"

#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

PrefsStore* gCurrent = nullptr;

// Returns null after logging which call was made, and each caller tests for that. The log line
// repeats on every such call.
PrefsStore* Store(std::string_view call) {
    if (!gCurrent) Log::Error("Prefs::" + std::string(call) + " called with no preference store open");
    return gCurrent;
}

}  // namespace

void Prefs::SetInt(std::string_view key, int32_t value) {
    if (auto* s = Store("SetInt")) s->SetInt(key, value);
}

int32_t Prefs::GetInt(std::string_view key, int32_t def) {
    auto* s = Store("GetInt");
    return s ? s->GetInt(key, def) : def;
}

void Prefs::SetFloat(std::string_view key, float value) {
    if (auto* s = Store("SetFloat")) s->SetFloat(key, value);
}

float Prefs::GetFloat(std::string_view key, float def) {
    auto* s = Store("GetFloat");
    return s ? s->GetFloat(key, def) : def;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    if (auto* s = Store("SetString")) s->SetString(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
    auto* s = Store("GetString");
    // The default is copied into a new string, so the result does not depend on the caller's view.
    return s ? s->GetString(key, def) : std::string(def);
}

bool Prefs::HasKey(std::string_view key) {
    auto* s = Store("HasKey");
    return s && s->HasKey(key);
}

void Prefs::DeleteKey(std::string_view key) {
    if (auto* s = Store("DeleteKey")) s->DeleteKey(key);
}

void Prefs::DeleteAll() {
    if (auto* s = Store("DeleteAll")) s->DeleteAll();
}

void Prefs::Save() {
    // Commit's result is dropped here; a failed save stays pending in the store.
    if (auto* s = Store("Save")) s->Commit();
}

PrefsStore* Prefs::current() {
    return gCurrent;
}
void Prefs::SetCurrent(PrefsStore* store) {
    // Null is accepted and puts the calls back to their no-store behaviour.
    gCurrent = store;
}

}  // namespace engine

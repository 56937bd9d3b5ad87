#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PrefsStore;

// The game's view of the preference store: every call goes to the current store at once. A read with
// no default gets 0, 0 or ""; a read of a key holding another type gets the default. Main thread only.
class Prefs {
public:
    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t def = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view def = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Commits now instead of at the end of the frame.
    static void Save();

    // The store the calls reach; the prefs module installs its own at attach. Without one, writes are
    // dropped and reads give their defaults, each with an error in the log.
    static PrefsStore* current();
    static void SetCurrent(PrefsStore* store);
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

// Codes of the second ad network's errors.
enum class AdErrorCode : int {
    Internal = 0,
    InvalidRequest = 1,
    NetworkError = 2,
    NoFill = 3,
    NotInitialized = 4,
    AlreadyUsed = 5,
    AlreadyShowing = 6,
    DisplayFailed = 7,
};

// The error object of a failed load or show.
struct AdError {
    AdErrorCode code = AdErrorCode::Internal;
    std::string message;
    std::string domain = "standin.ads";
    int GetCode() const { return static_cast<int>(code); }
    const std::string& GetMessage() const { return message; }
};

// A paid event: what one impression earned, in micro-units of the currency (1,000,000 to the unit).
struct AdValue {
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
    int64_t valueMicros = 0;
    std::string currencyCode;
    Precision precision = Precision::Precise;
};

// The ad source that served a loaded advertisement.
struct AdSourceInfo {
    std::string name;
    std::string id;
    std::string instanceId;
    std::string instanceName;
};

struct ResponseInfo {
    std::string responseId;
    // Empty until something was served.
    std::optional<AdSourceInfo> loadedAdSource;
};

struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

enum class Orientation { Current, Portrait, Landscape };

struct AdSize {
    enum class Type { Standard, MediumRectangle, AnchoredAdaptive };
    Type type = Type::Standard;
    int width = 320;
    int height = 50;

    static AdSize Banner() { return {Type::Standard, 320, 50}; }
    static AdSize MediumRectangle() { return {Type::MediumRectangle, 300, 250}; }
    // Full width for an anchored adaptive banner; the height follows the width as the network sizes it.
    static AdSize AnchoredAdaptive(int width, Orientation orientation = Orientation::Current);
    bool operator==(const AdSize&) const = default;
};

struct Reward {
    std::string type;
    double amount = 0;
};

struct AdapterState {
    enum class State { NotReady, Ready };
    State state = State::NotReady;
    std::string description;
    int latencyMillis = 0;
};

// Passed to the initialisation callback: the state of every adapter.
struct NetworkInitStatus {
    std::map<std::string, AdapterState> adapters;
};

enum class AppState { Foreground, Background };

// Test controls of one ad kind; they stay set until cleared.
struct NetworkAdControls {
    bool forceNoFill = false;
    bool failDisplay = false;
    bool closeEarly = false;
};

}  // namespace engine::sdk

/*
 * Turns JSON text or a file into an SdkSettings by laying the values it finds over the structs'
 * defaults. LoadFile hands the file's content to Parse, which passes each section to a reader that
 * fills the matching struct. Errors travel as exceptions: the failing read names its key,
 * enclosing sections put their names in front, and Parse turns the result into an empty optional
 * plus a message.
 */
#include "engine/sdk/SdkSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine::sdk {

namespace {

using nlohmann::json;

// A missing key leaves `out` as it was, which is how defaults survive. A key that is present must
// convert: an explicit null for a number or string throws as a wrong type and does not count as
// missing.
template <class T>
void Read(const json& j, const char* key, T& out) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    try {
        it->get_to(out);
    } catch (const json::exception& e) {
        throw std::runtime_error(std::string(key) + ": " + e.what());
    }
}

// Runs `fn`, naming the section in any error it raises ("mediation.formats.rewarded.fill: ...").
template <class Fn>
void InSection(const char* name, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(name) + "." + e.what());
    }
}

// Returns a reference into `j`, or to a shared empty object when the key is missing, so an absent
// section reads like a present one without fields. The empty object is static because the
// reference outlives this call; `j` must stay alive as long as the result is used.
const json& Section(const json& j, const char* key) {
    static const json empty = json::object();
    const auto it = j.find(key);
    if (it == j.end()) return empty;
    if (!it->is_object()) throw std::runtime_error(std::string(key) + " must be an object");
    return *it;
}

// Only types are checked, not ranges: a fill of 2.0 or a negative number of seconds is stored as
// given.
void ReadFormat(const json& j, MediationFormatSettings& f) {
    Read(j, "fill", f.fill);
    Read(j, "loadSeconds", f.loadSeconds);
    Read(j, "showSeconds", f.showSeconds);
    Read(j, "revenueUsd", f.revenueUsd);
    Read(j, "formatName", f.formatName);
    Read(j, "networks", f.networks);
    Read(j, "refreshSeconds", f.refreshSeconds);
    Read(j, "rewardLabel", f.rewardLabel);
    Read(j, "rewardAmount", f.rewardAmount);
}

void ReadFormat(const json& j, NetworkFormatSettings& f) {
    Read(j, "fill", f.fill);
    Read(j, "loadSeconds", f.loadSeconds);
    Read(j, "showSeconds", f.showSeconds);
    Read(j, "valueMicros", f.valueMicros);
    Read(j, "currencyCode", f.currencyCode);
    Read(j, "refreshSeconds", f.refreshSeconds);
    Read(j, "rewardType", f.rewardType);
    Read(j, "rewardAmount", f.rewardAmount);
    if (const auto it = j.find("adSources"); it != j.end()) {
        if (!it->is_array()) throw std::runtime_error("adSources must be an array");
        // A list in the text replaces the earlier one and does not add to it. A field missing from
        // an entry stays an empty string.
        f.adSources.clear();
        for (const auto& s : *it) {
            AdSourceSettings src;
            Read(s, "name", src.name);
            Read(s, "id", src.id);
            Read(s, "instanceId", src.instanceId);
            Read(s, "instanceName", src.instanceName);
            f.adSources.push_back(std::move(src));
        }
    }
}

void ReadMediation(const json& j, MediationSettings& m) {
    Read(j, "sdkKey", m.sdkKey);
    Read(j, "platformName", m.platformName);
    Read(j, "initSeconds", m.initSeconds);
    Read(j, "earlyCloseSeconds", m.earlyCloseSeconds);
    Read(j, "adUnits", m.adUnits);
    const json& formats = Section(j, "formats");
    InSection("formats", [&] {
        for (int i = 0; i < kAdFormatCount; ++i) {
            auto& f = m.formats[i];
            const char* key = AdFormatKey(static_cast<AdFormat>(i));
            // Set before the read, so a formatName in the text wins and a missing one leaves the
            // key, for example "rewarded".
            if (f.formatName.empty()) f.formatName = key;
            // Looked up outside InSection(key), because Section's own error already starts with
            // the key: "mediation.formats.rewarded must be an object".
            const json& section = Section(formats, key);
            InSection(key, [&] { ReadFormat(section, f); });
        }
    });
}

void ReadNetwork(const json& j, AdNetworkSettings& n) {
    Read(j, "platformName", n.platformName);
    Read(j, "initSeconds", n.initSeconds);
    Read(j, "earlyCloseSeconds", n.earlyCloseSeconds);
    Read(j, "adapters", n.adapters);
    Read(j, "adUnits", n.adUnits);
    Read(j, "testAdUnits", n.testAdUnits);
    const json& formats = Section(j, "formats");
    InSection("formats", [&] {
        for (int i = 0; i < kNetworkAdKindCount; ++i) {
            const char* key = NetworkAdKindKey(static_cast<NetworkAdKind>(i));
            // `i` is both the enum value and the position in n.formats, so Format(kind) finds what
            // was read under that kind's key.
            const json& section = Section(formats, key);
            InSection(key, [&] { ReadFormat(section, n.formats[i]); });
        }
    });
}

void ReadRemoteConfig(const json& j, RemoteConfigSettings& r) {
    Read(j, "serverFile", r.serverFile);
    Read(j, "dependencySeconds", r.dependencySeconds);
    Read(j, "defaultsSeconds", r.defaultsSeconds);
    Read(j, "fetchSeconds", r.fetchSeconds);
    Read(j, "activateSeconds", r.activateSeconds);
    Read(j, "dependencyStatus", r.dependencyStatus);
    // Must be JSON true or false; 0 or 1 is a type error.
    Read(j, "failFetch", r.failFetch);
    Read(j, "minimumFetchIntervalSeconds", r.minimumFetchIntervalSeconds);
    Read(j, "fetchTimeoutSeconds", r.fetchTimeoutSeconds);
    Read(j, "throttleMaxFetches", r.throttleMaxFetches);
    Read(j, "throttleWindowSeconds", r.throttleWindowSeconds);
    Read(j, "throttleSeconds", r.throttleSeconds);
}

void ReadRest(const json& j, SdkSettings& s) {
    const json& a = Section(j, "analytics");
    InSection("analytics", [&] {
        Read(a, "dependencySeconds", s.analytics.dependencySeconds);
        Read(a, "dependencyStatus", s.analytics.dependencyStatus);
        Read(a, "fileName", s.analytics.fileName);
    });
    const json& t = Section(j, "attribution");
    InSection("attribution", [&] {
        Read(t, "appKeyAndroid", s.attribution.appKeyAndroid);
        Read(t, "appKeyIos", s.attribution.appKeyIos);
        Read(t, "initSeconds", s.attribution.initSeconds);
        Read(t, "fileName", s.attribution.fileName);
    });
    const json& r = Section(j, "review");
    InSection("review", [&] {
        Read(r, "requestSeconds", s.review.requestSeconds);
        Read(r, "launchSeconds", s.review.launchSeconds);
        Read(r, "failRequest", s.review.failRequest);
        Read(r, "failLaunch", s.review.failLaunch);
        Read(r, "storeUrl", s.review.storeUrl);
    });
}

}  // namespace

// The table follows the order of AdFormat and needs one entry per enumerator. Reordering one side
// alone would load a section into another format's settings. The index is not checked, so `format`
// must be a real enumerator.
const char* AdFormatKey(AdFormat format) {
    static constexpr const char* kKeys[] = {"interstitial", "rewarded", "banner", "mrec", "appOpen"};
    return kKeys[static_cast<int>(format)];
}

const char* NetworkAdKindKey(NetworkAdKind kind) {
    static constexpr const char* kKeys[] = {"banner",       "mediumRectangle", "adaptiveBanner",
                                            "interstitial", "rewarded",        "rewardedInterstitial",
                                            "appOpen"};
    return kKeys[static_cast<int>(kind)];
}

std::optional<SdkSettings> SdkSettings::Parse(const std::string& text, std::string* error) {
    // With exceptions turned off, malformed text comes back as a discarded value and shares one
    // message with valid JSON whose root is, say, an array.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "SDK settings are not a JSON object";
        return std::nullopt;
    }
    // Stays local until every section has been read, so a failure half way hands out no partly
    // filled settings.
    SdkSettings s;
    try {
        Read(j, "seed", s.seed);
        Read(j, "clockEpochMs", s.clockEpochMs);
        const json& mediation = Section(j, "mediation");
        const json& network = Section(j, "adNetwork");
        const json& remoteConfig = Section(j, "remoteConfig");
        InSection("mediation", [&] { ReadMediation(mediation, s.mediation); });
        InSection("adNetwork", [&] { ReadNetwork(network, s.adNetwork); });
        InSection("remoteConfig", [&] { ReadRemoteConfig(remoteConfig, s.remoteConfig); });
        ReadRest(j, s);
    } catch (const std::exception& e) {
        if (error) *error = std::string("SDK settings: ") + e.what();
        return std::nullopt;
    }
    return s;
}

std::optional<SdkSettings> SdkSettings::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read SDK settings " + path;
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto parsed = Parse(buffer.str(), error);
    // Parse writes *error on each of its failure paths, so there is a message to put the path in
    // front of.
    if (!parsed && error) *error = path + ": " + *error;
    return parsed;
}

}  // namespace engine::sdk

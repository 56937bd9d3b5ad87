/*
 * Runs remote configuration as a chain of client callbacks. Start-up checks the dependencies and,
 * if they are available, sets the in-app defaults; it fetches nothing. A requested fetch goes
 * through FetchComplete, activation and FeedData, which copies the two values into GlobalData.
 * With auto-fetch enabled, a config update joins the same path at activation.
 */
#include "services/remoteconfig/RC_Manager.h"

#include <ctime>
#include <map>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/Objects.h"
#include "engine/sdk/RemoteConfigClient.h"
#include "engine/sdk/SdkModule.h"
#include "engine/ui/Text.h"
#include "services/economy/GlobalData.h"

using engine::Log;
using engine::Ref;
using namespace engine::sdk;

namespace {

// Built on the first call and then shared, so the returned reference stays valid.
const std::map<std::string, ConfigDefault>& Defaults() {
    static const std::map<std::string, ConfigDefault> defaults{
        {"config_test_string", std::string("default local string")},
        {"ShowInterOnClosePanel", int64_t{1}},
        {"RemoveAds", int64_t{0}},
        {"config_test_float", 1.0},
        {"showAds", false},
    };
    return defaults;
}

// The separator goes before every item but the first: "a" and "b" with ", " give "a, b", and an
// empty list gives an empty string.
std::string Join(const std::vector<std::string>& items, const char* separator) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) out += (i ? separator : "") + items[i];
    return out;
}

}  // namespace

std::string RemoteConfigTimeText(int64_t epochMs) {
    // Whole seconds only: 1500 ms becomes 1 and prints as 1970-01-01 00:00:01.
    const std::time_t seconds = static_cast<std::time_t>(epochMs / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // A date with a four-digit year takes 19 characters and the terminator, which fits.
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

void RC_Manager::Reflect(engine::TypeBuilder<RC_Manager>& r) {
    r.Field("valueTxt", &RC_Manager::valueTxt);
    r.Method("FetchAndFeedData", &RC_Manager::FetchAndFeedData);
    r.Method("DisplayAllKeys", &RC_Manager::DisplayAllKeys);
    r.Method("EnableAutoFetch", &RC_Manager::EnableAutoFetch);
    r.Method("DisableAutoFetch", &RC_Manager::DisableAutoFetch);
}

RemoteConfigClient& RC_Manager::Client() const {
    return engine::SdkModule::Get().RemoteConfig();
}

void RC_Manager::DebugLog(const std::string& text) const {
    Log::Info(text);
}

void RC_Manager::OnStart() {
    // A second instance would not replace the first, yet it would still run the rest of this
    // method, hence the rule of exactly one.
    if (!Instence) Instence = this;
    engine::KeepAcrossLoads(gameObject());
    // The callbacks hold a Ref instead of a bare pointer and test it first, because the object may
    // be gone by the time the client answers.
    Ref<RC_Manager> self(this);
    Client().CheckDependencies([self](engine::sdk::DependencyStatus status) {
        RC_Manager* me = self.get();
        if (!me) return;
        me->dependencyStatus = static_cast<int>(status);
        // Zero is the only status that goes on to the defaults; any other value is logged and ends
        // the start-up here.
        if (me->dependencyStatus != 0) {
            Log::Error("Could not resolve all remote config dependencies: " +
                       std::to_string(me->dependencyStatus));
            return;
        }
        me->ApplyDefaults();
    });
}

void RC_Manager::ApplyDefaults() {
    Ref<RC_Manager> self(this);
    Client().SetDefaults(Defaults(), [self] {
        if (self) self->DebugLog("RemoteConfig defaults set. Ready to fetch.");
    });
}

// Callers should not expect new values on return: they reach the flags only once the fetch and the
// activation have both called back.
void RC_Manager::FetchAndFeedData() {
    FetchDataAsync();
}

void RC_Manager::FetchDataAsync() {
    DebugLog("Fetching data...");
    Ref<RC_Manager> self(this);
    Client().Fetch(0.0, [self](const TaskResult& task) {
        if (self) self->FetchComplete(task);
    });
}

void RC_Manager::FetchComplete(const TaskResult& task) {
    // These branches only choose a log line. Cancelled and faulted come first, so completion is
    // reported only when neither holds.
    if (task.IsCanceled())
        DebugLog("Fetch canceled.");
    else if (task.IsFaulted())
        DebugLog("Fetch encountered an error.");
    else if (task.IsCompleted())
        DebugLog("Fetch completed successfully!");

    const ConfigInfo& info = Client().Info();
    // What happens next depends on the client's own record of the last fetch, not on the task.
    // Only Success leads to activation; the other cases leave the stored flags alone.
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success: {
            Ref<RC_Manager> self(this);
            // The result of the activation is ignored, so the values are fed even when it reports
            // false.
            Client().Activate([self](bool) {
                RC_Manager* me = self.get();
                if (!me) return;
                me->DebugLog("Remote data loaded and ready (last fetch time " +
                             RemoteConfigTimeText(me->Client().Info().fetchTimeMs) + ").");
                me->FeedData();
            });
            break;
        }
        case LastFetchStatus::Pending:
            DebugLog("Latest Fetch call still pending.");
            break;
        case LastFetchStatus::Failure:
            // Only a throttled fetch has an end time worth showing; other reasons share one
            // message.
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                DebugLog("Fetch throttled until " + RemoteConfigTimeText(info.throttledEndTimeMs));
            else
                DebugLog("Fetch failed for unknown reason");
            break;
        case LastFetchStatus::NotFetched:
            break;
    }
}

// Reads what the client holds now, so it belongs after an activation. The source is logged beside
// each value to show where it came from.
void RC_Manager::FeedData() {
    DebugLog("Current Data:");
    const ConfigValue pacing = Client().GetValue("ShowInterOnClosePanel");
    const ConfigValue removeAds = Client().GetValue("RemoveAds");
    DebugLog("ShowInterOnClosePanel: " + std::to_string(pacing.LongValue()) +
             " (source=" + ValueSourceName(pacing.Source()) + ")");
    DebugLog("RemoveAds: " + std::to_string(removeAds.LongValue()) +
             " (source=" + ValueSourceName(removeAds.Source()) + ")");
    // Cut to 32 bits as the flags are stored.
    fetchedValue = static_cast<int>(static_cast<int32_t>(pacing.LongValue()));
    // The cut keeps the low 32 bits and does not saturate: 4294967297 becomes 1.
    removeAds_FV = static_cast<int>(static_cast<int32_t>(removeAds.LongValue()));
    // The label is optional and shows the RemoveAds value, not the pacing one.
    if (valueTxt) valueTxt->SetText(std::to_string(removeAds_FV));
    GlobalData::SetShowInterOnClosePanel(fetchedValue);
    GlobalData::SetAdsDisabled(removeAds_FV);
}

void RC_Manager::DisplayAllKeys() {
    DebugLog("Current Keys:");
    for (const std::string& key : Client().Keys()) DebugLog("    " + key);
    DebugLog("GetKeysByPrefix(\"config_test_s\"):");
    // The prefix matches "config_test_string" but not "config_test_float".
    for (const std::string& key : Client().KeysByPrefix("config_test_s")) DebugLog("    " + key);
}

void RC_Manager::EnableAutoFetch() {
    DebugLog("Enabling auto-fetch:");
    // A token of 0 means not listening. A repeated call returns here and so cannot add a second
    // listener that would handle each update twice.
    if (autoFetchToken_) return;
    autoFetchToken_ = Client().OnConfigUpdate.Add(
        *this, [this](const ConfigUpdate& args) { ConfigUpdateListenerEventHandler(args); });
}

void RC_Manager::DisableAutoFetch() {
    DebugLog("Disabling auto-fetch:");
    if (!autoFetchToken_) return;
    Client().OnConfigUpdate.Remove(autoFetchToken_);
    // Cleared so that a later EnableAutoFetch subscribes again.
    autoFetchToken_ = 0;
}

void RC_Manager::ConfigUpdateListenerEventHandler(const ConfigUpdate& args) {
    // An update with an error is dropped before activation, so the flags keep their values.
    if (!args.error.empty()) {
        DebugLog("Error occurred while listening: " + args.error);
        return;
    }
    // The key list is only logged; FeedData reads both of its values whichever keys changed.
    DebugLog("Auto-fetch received new config. Updated keys: " + Join(args.updatedKeys, ", "));
    Ref<RC_Manager> self(this);
    Client().Activate([self](bool) {
        RC_Manager* me = self.get();
        if (!me) return;
        me->DebugLog("Remote data loaded and ready (last fetch time " +
                     RemoteConfigTimeText(me->Client().Info().fetchTimeMs) + ").");
        me->FeedData();
    });
}

HC_REGISTER_TYPE(RC_Manager, engine::Behaviour)

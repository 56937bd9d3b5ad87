/*
 * Holds two separate clients of the same remote configuration. RemoteConfigManager runs by itself
 * from OnStart through fetch and activation to Apply, and a step that fails ends the chain with
 * the stored flag untouched. RC_Demo sets only defaults at start and leaves the rest to calls:
 * FetchDataAsync fetches and activates, FetchAndFeedData then reads and stores. Both write the
 * same pacing flag in GlobalData.
 */
#include "services/remoteconfig/RemoteConfigManager.h"

#include <map>

#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/sdk/RemoteConfigClient.h"
#include "engine/sdk/SdkModule.h"
#include "services/economy/GlobalData.h"
#include "services/remoteconfig/RC_Manager.h"

using engine::Log;
using engine::Ref;
using namespace engine::sdk;

namespace {
RemoteConfigClient& Client() {
    return engine::SdkModule::Get().RemoteConfig();
}
}  // namespace

void RemoteConfigManager::Reflect(engine::TypeBuilder<RemoteConfigManager>& r) {
    r.Field("showInterOnClosePanel", &RemoteConfigManager::showInterOnClosePanel);
}

void RemoteConfigManager::OnStart() {
    // Each callback in the chain holds this Ref and tests it, as the object may be destroyed
    // between two steps.
    Ref<RemoteConfigManager> self(this);
    Client().CheckDependencies([self](DependencyStatus status) {
        if (!self || status != DependencyStatus::Available) return;
        // The member holds the key's name, not a value; the default for that key is 0.
        Client().SetDefaults({{self->showInterOnClosePanel, int64_t{0}}});
        Log::Info("Remote Config initialized with default values.");
        self->Fetch();
    });
}

void RemoteConfigManager::Fetch() {
    Ref<RemoteConfigManager> self(this);
    Client().Fetch(0.0, [self](const TaskResult& task) {
        if (!self) return;
        // Only a fault is caught here. A cancelled task passes on, so the status test below is
        // what decides whether the values are used.
        if (task.IsFaulted()) {
            Log::Error("Fetch encountered an error: " + task.error);
            return;
        }
        Log::Info("Fetch completed successfully!");
        const LastFetchStatus status = Client().Info().lastFetchStatus;
        if (status != LastFetchStatus::Success) {
            Log::Warn(std::string("Fetch did not succeed. Status: ") + LastFetchStatusName(status));
            return;
        }
        Client().Activate([self](bool activated) {
            if (!self) return;
            // A false result stops before Apply, unlike in RC_Manager, which feeds its values
            // either way.
            if (!activated) {
                Log::Error("Activation of fetched values failed.");
                return;
            }
            Log::Info("Remote Config values activated.");
            self->Apply();
        });
    });
}

void RemoteConfigManager::Apply() {
    const ConfigValue value = Client().GetValue(showInterOnClosePanel);
    Log::Info("Current value of '" + showInterOnClosePanel + "': " + value.StringValue());
    // "Before" is the incoming 64-bit value, not the flag's old content. "After" is read back from
    // GlobalData, so a difference between the two lines shows what the 32-bit cut or the setter
    // did: 4294967297 is cut to 1.
    Log::Info("RC value before: " + std::to_string(value.LongValue()));
    GlobalData::SetShowInterOnClosePanel(static_cast<int>(static_cast<int32_t>(value.LongValue())));
    Log::Info("RC value after: " + std::to_string(GlobalData::showInterOnClosePanel()));
}

void RC_Demo::Reflect(engine::TypeBuilder<RC_Demo>& r) {
    r.Method("FetchDataAsync", &RC_Demo::FetchDataAsync);
    r.Method("FetchAndFeedData", &RC_Demo::FetchAndFeedData);
}

void RC_Demo::OnStart() {
    Ref<RC_Demo> self(this);
    Client().CheckDependencies([self](DependencyStatus status) {
        if (!self || status != DependencyStatus::Available) return;
        // Four defaults of different kinds, one for each value that FetchAndFeedData reads. No
        // fetch follows by itself.
        Client().SetDefaults({{"config_test_string", std::string("default local string")},
                              {"ShowInterOnClosePanel", int64_t{1}},
                              {"config_test_float", 1.0},
                              {"config_test_bool", false}});
        self->DebugLog("RemoteConfig configured and ready!");
    });
}

// Stops at activation and copies nothing into GlobalData; FetchAndFeedData has to be called
// afterwards for that.
void RC_Demo::FetchDataAsync() {
    DebugLog("Fetching data...");
    Ref<RC_Demo> self(this);
    Client().Fetch(0.0, [self](const TaskResult& task) {
        if (!self) return;
        if (task.IsCanceled())
            self->DebugLog("Fetch canceled.");
        else if (task.IsFaulted())
            self->DebugLog("Fetch encountered an error.");
        else
            self->DebugLog("Fetch completed successfully!");
        // The messages above describe the task; from here on the client's record of the last fetch
        // decides.
        const ConfigInfo& info = Client().Info();
        if (info.lastFetchStatus == LastFetchStatus::Success) {
            Client().Activate([self](bool) {
                if (self)
                    self->DebugLog("Remote data loaded and ready (last fetch time " +
                                   RemoteConfigTimeText(Client().Info().fetchTimeMs) + ").");
            });
        } else if (info.lastFetchStatus == LastFetchStatus::Pending) {
            self->DebugLog("Latest Fetch call still pending.");
        } else if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
            self->DebugLog("Fetch throttled until " + RemoteConfigTimeText(info.throttledEndTimeMs));
        } else {
            self->DebugLog("Fetch failed for unknown reason");
        }
    });
}

// Starts no fetch despite its name: it logs what the client holds at this moment. Of the four
// values only the pacing number is stored, cut to 32 bits.
void RC_Demo::FetchAndFeedData() {
    DebugLog("config_test_string: " + Client().GetValue("config_test_string").StringValue());
    const int64_t pacing = Client().GetValue("ShowInterOnClosePanel").LongValue();
    DebugLog("ShowInterOnClosePanel: " + std::to_string(pacing));
    DebugLog("config_test_float: " + std::to_string(Client().GetValue("config_test_float").DoubleValue()));
    DebugLog(std::string("config_test_bool: ") +
             (Client().GetValue("config_test_bool").BooleanValue() ? "True" : "False"));
    GlobalData::SetShowInterOnClosePanel(static_cast<int>(static_cast<int32_t>(pacing)));
}

// The screen's text keeps whole lines: the oldest go first once it is too long.
void RC_Demo::DebugLog(const std::string& text) {
    Log::Info(text);
    logText_ += text + "\n";
    // The newline added above ends the text, so each pass finds a line to remove. With 16380
    // characters stored, adding "abc" and its newline gives 16384, and the oldest line goes. A
    // single line of 16382 characters is one too long with its newline and is dropped itself,
    // leaving the text empty.
    while (logText_.size() > kMaxLogLength) {
        const size_t end = logText_.find('\n');
        logText_.erase(0, end == std::string::npos ? logText_.size() : end + 1);
    }
}

HC_REGISTER_TYPE(RemoteConfigManager, engine::Behaviour)
HC_REGISTER_TYPE(RC_Demo, engine::Behaviour)

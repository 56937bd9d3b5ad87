#include "engine/sdk/SdkModule.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsModule.h"

namespace engine {
namespace {

// Falls back to a default configuration when no engine is current, so the module can also be built
// alone.
const EngineConfig& ConfigOfEngineBeingBuilt() {
    static const EngineConfig defaults;
    return Engine::HasCurrent() ? Engine::Current().config() : defaults;
}

std::string AssetsDir(const EngineConfig& config) {
    return config.assetsDir.empty() ? std::string(HC_SOURCE_DIR) + "/assets" : config.assetsDir;
}

sdk::SdkSettings LoadSettings(const std::string& assetsDir) {
    std::string error;
    auto settings = sdk::SdkSettings::LoadFile(assetsDir + "/sdk.json", &error);
    // Settings that cannot be loaded are logged and replaced by defaults, so startup goes on.
    if (settings) return *settings;
    Log::Error(error + " (the SDK stand-ins use their defaults)");
    return {};
}

}  // namespace

SdkModule::SdkModule() {
    const EngineConfig& config = ConfigOfEngineBeingBuilt();
    const std::string assets = AssetsDir(config);
    context_ = std::make_unique<sdk::SdkContext>(LoadSettings(assets), [](sdk::SdkContext::Work work) {
        Platform::mainThreadQueue().Post(std::move(work));
    });
    context_->SetAssetsDir(assets);
    if (!config.dataDir.empty() || !config.inMemoryPrefs)
        context_->SetDataDir(PrefsModule::DataDir(config).string());
    context_->SetReachability(
        [] { return Platform::internetReachability() != NetworkReachability::NotReachable; });
    mediation_ = std::make_unique<sdk::AdMediation>(*context_);
    network_ = std::make_unique<sdk::AdNetwork>(*context_);
    remoteConfig_ = std::make_unique<sdk::RemoteConfigClient>(*context_);
    analytics_ = std::make_unique<sdk::AnalyticsClient>(*context_);
    attribution_ = std::make_unique<sdk::AttributionClient>(*context_);
    review_ = std::make_unique<sdk::ReviewClient>(*context_);
}

// The stand-ins go before the context they schedule on.
SdkModule::~SdkModule() {
    review_.reset();
    attribution_.reset();
    analytics_.reset();
    remoteConfig_.reset();
    network_.reset();
    mediation_.reset();
}

SdkModule& SdkModule::Get() {
    return Engine::Current().Module<SdkModule>();
}

std::optional<sdk::ShowingAd> SdkModule::ShowingFullScreenAd() const {
    // Mediation takes precedence when both report an advertisement.
    if (auto ad = mediation_->Showing()) return ad;
    return network_->Showing();
}

std::vector<sdk::VisibleBanner> SdkModule::VisibleBanners() const {
    auto banners = mediation_->VisibleBanners();
    for (auto& b : network_->VisibleBanners()) banners.push_back(std::move(b));
    return banners;
}

void SdkModule::RequestCloseShowingAd() {
    // Both are asked, without checking which one is showing.
    mediation_->RequestClose();
    network_->RequestClose();
}

void SdkModule::OnInputPhase(float unscaledDt) {
    context_->Tick(unscaledDt);
}

void SdkModule::OnPause(bool paused) {
    network_->NotifyAppPaused(paused);
}

void SdkModule::OnQuit() {
    // Joins the analytics workers at quit, before the module's destructor releases the client.
    analytics_->JoinWorkers();
}

// After input, before everything that reads SDK state in the frame.
HC_ENGINE_MODULE(SdkModule, 30)

}  // namespace engine

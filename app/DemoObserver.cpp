#include "DemoObserver.h"

#include "core/events/RegisterEvent.h"
#include "engine/core/Engine.h"
#include "engine/object/Objects.h"
#include "engine/sdk/SdkModule.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/characters/KvCharacterManager.h"
#include "framework/flow/KvLevelManager.h"
#include "framework/kits/KvLeaderBoard.h"
#include "framework/quests/KvQuestManager.h"
#include "framework/sample/KvFrameworkSample.h"
#include "services/economy/PlayerPrefManager.h"
#include "progression/tasks/Task.h"
#include "world/granny/AiAgent.h"
#include "world/weapons/GrannyTrapDetector.h"
#include "world/props/Pickable.h"
#include "world/cake/CakeGranny.h"
#include "world/cake/CakeInteractable.h"
#include "world/mousecage/MouseCage.h"
#include "world/mousecage/MouseChaseRatsEvent.h"
#include "core/utilities/KvUtilities.h"
#include "world/rareitems/RareItem.h"
#include "world/rareitems/RareItemData.h"
#include "world/rareitems/RareItemPanel.h"

using Korvane::Tools::Events::RegisterEvent;

// Counts the mouse cage's catches while the demo plays.
struct DemoMouseCatches : Korvane::Tools::Events::IKvEventListener<MouseChaseRatsEvent> {
    DemoMouseCatches() { RegisterEvent::KvEventStartListening<MouseChaseRatsEvent>(this); }
    ~DemoMouseCatches() override { RegisterEvent::KvEventStopListening<MouseChaseRatsEvent>(this); }
    void OnKvEvent(MouseChaseRatsEvent e) override {
        if (e.Rat) ++count;
    }
    int count = 0;
    int reported = 0;
};

DemoObserver::DemoObserver() {
    RegisterEvent::KvEventStartListening<PlayerInteractionsEvent>(this);
    RegisterEvent::KvEventStartListening<GrannyRunAlertUIEvent>(this);
    RegisterEvent::KvEventStartListening<TaskEvent>(this);
    RegisterEvent::KvEventStartListening<PlayerSleepEvent>(this);
    RegisterEvent::KvEventStartListening<KvLevelStateEvent>(this);
    RegisterEvent::KvEventStartListening<Korvane::Systems::Quest::KvQuestManagerEvent>(this);
    RegisterEvent::KvEventStartListening<KvCharacterManagerEvent>(this);
    KvLevelManager::onLevelComplete.AddListener({this, &DemoObserver::OnFrameworkLevelWon});
    KvLevelManager::onLevelFailed.AddListener({this, &DemoObserver::OnFrameworkLevelFailed});
    RegisterEvent::KvEventStartListening<RareItemsManagerEvent>(this);
    RegisterEvent::KvEventStartListening<RareItemPickableEvent>(this);
}

DemoObserver::~DemoObserver() {
    RegisterEvent::KvEventStopListening<PlayerInteractionsEvent>(this);
    RegisterEvent::KvEventStopListening<GrannyRunAlertUIEvent>(this);
    RegisterEvent::KvEventStopListening<TaskEvent>(this);
    RegisterEvent::KvEventStopListening<PlayerSleepEvent>(this);
    RegisterEvent::KvEventStopListening<KvLevelStateEvent>(this);
    RegisterEvent::KvEventStopListening<Korvane::Systems::Quest::KvQuestManagerEvent>(this);
    RegisterEvent::KvEventStopListening<KvCharacterManagerEvent>(this);
    KvLevelManager::onLevelComplete.RemoveListener({this, &DemoObserver::OnFrameworkLevelWon});
    KvLevelManager::onLevelFailed.RemoveListener({this, &DemoObserver::OnFrameworkLevelFailed});
    RegisterEvent::KvEventStopListening<RareItemsManagerEvent>(this);
    RegisterEvent::KvEventStopListening<RareItemPickableEvent>(this);
}

void DemoObserver::Record(const std::string& fact, const std::string& text) {
    facts_.insert(fact);
    events_.push_back(text);
}

void DemoObserver::OnKvEvent(PlayerInteractionsEvent e) {
    auto propName = [&] {
        Pickable* p = e.Pickable.get();
        return p && p->gameObject() ? p->gameObject()->name() : std::string("a prop");
    };
    switch (e.Event) {
        case PlayerInteractionsEvents::Pick:
            held_ = propName();
            facts_.insert("picked " + held_);
            Record("picked", "picked up the " + held_);
            break;
        case PlayerInteractionsEvents::Throw:
            Record("thrown", "threw the " + (held_.empty() ? propName() : held_));
            held_.clear();
            break;
        case PlayerInteractionsEvents::Drop:
            Record("dropped", "dropped the " + (held_.empty() ? propName() : held_));
            held_.clear();
            break;
        case PlayerInteractionsEvents::Attack:
            Record("slapped", held_.empty() ? "slapped with a paw" : "swung the " + held_);
            break;
        default:
            break;
    }
}

void DemoObserver::OnKvEvent(GrannyRunAlertUIEvent e) {
    if (e.Enable && !Saw("run alert")) Record("run alert", "the \"run\" alert warned the cat");
}

void DemoObserver::OnKvEvent(TaskEvent e) {
    switch (e.Event) {
        case TaskEvents::OnTaskSet:
            // The first-play tutorial's own task stands outside the task list.
            if (e.Task && e.Task->gameObject() && e.Task->gameObject()->name() == "TutorialTask") facts_.insert("tutorial");
            facts_.insert("given " + TaskIdsName(e.TaskId));
            Record("task set", "was given the task \"" + e.TaskDataForSet.instructions + "\"");
            break;
        case TaskEvents::OnTaskUpdate:
            Record("task step", "counted step " + std::to_string(e.CurrentStep) + " of \"" + TaskIdsName(e.TaskId) + "\"");
            break;
        case TaskEvents::OnTaskComplete:
            facts_.insert("done " + TaskIdsName(e.TaskId));
            Record("task done", "finished the task \"" + e.TaskDataForCompleted.instructions + "\" (" +
                                    std::to_string(e.TaskDataForCompleted.rewardAmount) + " fish)");
            break;
        default:
            break;
    }
}

void DemoObserver::OnKvEvent(PlayerSleepEvent e) {
    Record("knocked out", e.SceneToLoad.empty() ? "the cat was knocked out"
                                                : "the cat fell asleep; \"" + e.SceneToLoad + "\" loads next");
    held_.clear();
}

namespace {
// The catalogue's name of a rare item, or its real item's object name.
std::string RareName(const RareItem* item) {
    if (!item) return "rare item";
    for (RareItemData* data : engine::FindObjectsOfType<RareItemData>())
        if (data->item.get() == item && !data->name.empty()) return data->name;
    return item->RealItem() ? item->RealItem()->gameObject()->name() : item->gameObject()->name();
}
}  // namespace

void DemoObserver::OnKvEvent(RareItemsManagerEvent e) {
    switch (e.Event) {
        case RareItemsManagerEvents::ShowItem:
            Record("rare offer", "a rare item was offered: " + (e.ItemData ? e.ItemData->name : std::string("?")));
            break;
        case RareItemsManagerEvents::ActivateItem: {
            const RareItem* item = e.Item.get();
            if (item && item->RealItem()) facts_.insert("rare rented " + item->RealItem()->gameObject()->name());
            Record("rare rented", "rented the " + RareName(item) +
                                      (item && item->TimerValue() > 0.0f
                                           ? " for " + KvUtilities::ToTimerString(item->TimerValue())
                                           : std::string()));
            break;
        }
        case RareItemsManagerEvents::DeactivateItem:
            Record("rare returned", "the rental of the " + RareName(e.Item.get()) + " ended; its display is back");
            break;
        case RareItemsManagerEvents::SetCanShowPanel:
            facts_.insert(e.CanShowPanel ? "rare offers resumed" : "rare offers paused");
            break;
        default:
            break;
    }
}

void DemoObserver::OnKvEvent(RareItemPickableEvent e) {
    if (e.Event == RareItemPickableEvents::SetRareItemPickable && e.RareItem)
        Record("rent timer", "the HUD rent timer showed " + KvUtilities::ToTimerString(e.RareItem->TimerValue()) +
                                 " left for the " + RareName(e.RareItem.get()));
}

void DemoObserver::WatchGranny() {
    AiAgent* granny = engine::FindObjectOfType<AiAgent>();
    if (!granny) {
        grannySeen_ = false;
        return;
    }
    AiStateEnum now = granny->CurrentState;
    if (grannySeen_ && now != grannyState_) {
        if (now == AiStateEnum::Falldown)
            Record(Saw("granny down") ? "granny down again" : "granny down", "the granny was knocked down");
        if (now == AiStateEnum::Chase) Record("granny chase", "the granny gave chase");
        if (now == AiStateEnum::Attack) Record("granny swing", "the granny swung her pan");
        if (now == AiStateEnum::Sit) Record("granny sat", "the granny sat down");
    }
    grannySeen_ = true;
    grannyState_ = now;
}

void DemoObserver::WatchTime() {
    // Only the house has a pause; other scenes stop time for their own panels.
    bool inHouse = engine::FindObjectOfType<AiAgent>() != nullptr;
    // The rare-item offer stops time for its own panel: that is no pause.
    RareItemPanel* offer = engine::FindObjectOfType<RareItemPanel>();
    bool stopped = inHouse && engine::Time::timeScale() == 0.0f && !(offer && offer->IsOpen());
    if (stopped && !paused_) Record("paused", "paused the game");
    if (!stopped && paused_ && inHouse) Record("resumed", "resumed the game");
    paused_ = stopped;
}

void DemoObserver::WatchFish() {
    level_ = static_cast<float>(PlayerPrefManager::Level()) + PlayerPrefManager::LevelProgress();
    if (levelAtStart_ < 0.0f) levelAtStart_ = level_;
    const int now = PlayerPrefManager::CurrencyFish();
    if (fishAtStart_ < 0) fishAtStart_ = now;
    else if (now != fish_) Record("fish", "fish balance " + std::to_string(fish_) + " -> " + std::to_string(now));
    fish_ = now;
}

// An advertisement the stand-in networks are showing now, by its format.
void DemoObserver::WatchAds() {
    auto& sdk = engine::Engine::Current().Module<engine::SdkModule>();
    std::optional<engine::sdk::ShowingAd> now = sdk.Mediation().Showing();
    if (!now) now = sdk.Network().Showing();
    const std::string format = now ? now->format : std::string();
    if (!format.empty() && format != showingAd_) Record("ad " + format, "an advertisement played (" + format + ")");
    showingAd_ = format;
}

// The peel and the trap say when they have caught her; a few looks a second are enough.
void DemoObserver::WatchTraps() {
    if (++trapPoll_ % 10 != 0) return;
    for (GrannyTrapDetector* trap : engine::FindObjectsOfType<GrannyTrapDetector>()) {
        if (!trap->hasFired()) continue;
        engine::SceneObject* prop = trap->transform()->parent() ? trap->transform()->parent()->gameObject()
                                                                : trap->gameObject();
        const std::string name = prop ? prop->name() : std::string("trap");
        if (Saw("trapped by " + name)) continue;
        Record("trapped by " + name, "the granny stepped on the " + name);
        facts_.insert("trapped");
    }
}

// The cake prank: lit, the granny blasted, the cake back after her chase or a give-up.
void DemoObserver::WatchCake() {
    auto* cake = engine::FindObjectOfType<CakeInteractable>();
    const bool lit = cake && cake->isActive();
    if (lit && !cakeLit_) Record("cake lit", "lit the birthday cake");
    if (!lit && cakeLit_) Record("cake back", "the birthday cake came back");
    cakeLit_ = lit;
    auto* granny = engine::FindObjectOfType<CakeGranny>();
    const bool blasted = granny && granny->isBlasted();
    if (blasted && !grannyBlasted_) Record("granny blasted", "the cake blew up in the granny's face");
    grannyBlasted_ = blasted;
}

// The mouse cage: opened by its start button, each mouse caught, closed again.
void DemoObserver::WatchCage() {
    if (!mouseCatches_) mouseCatches_ = std::make_shared<DemoMouseCatches>();
    auto* cage = engine::FindObjectOfType<MouseCage>();
    const bool open = cage && cage->isOpen();
    if (open && !cageOpen_) Record("cage open", "opened the mouse cage");
    for (; mouseCatches_->reported < mouseCatches_->count; ++mouseCatches_->reported)
        Record("mouse caught", "caught a mouse from the cage");
    if (!open && cageOpen_) Record("cage closed", "the mouse cage closed");
    cageOpen_ = open;
}

void DemoObserver::AfterFrame() {
    WatchCake();
    WatchCage();
    WatchAds();
    WatchTraps();
    WatchGranny();
    WatchTime();
    WatchFish();
    WatchFramework();
}

// ---- the framework sample scene ----
// Read without creating anything: the framework's singletons are looked up, never made, so other
// scenes' demos see none of this.

namespace {
std::string ShortName(const engine::Object* asset) {
    if (!asset) return "";
    const std::string& name = asset->name();
    const size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}
}  // namespace

void DemoObserver::OnKvEvent(KvLevelStateEvent e) {
    if (e.State == KvLevelState::Progress) Record("framework level started", "started a level of the framework sample");
}

void DemoObserver::OnFrameworkLevelWon() {
    Record("framework level won", "pounced on the mouse: level won");
}

void DemoObserver::OnFrameworkLevelFailed() {
    Record("framework level failed", "the mouse got away: level failed");
}

void DemoObserver::WatchFramework() {
    const auto& entry = KvLeaderBoard::LastComposedEntry();
    if (entry && entry->score != leaderboardScore_) {
        leaderboardScore_ = entry->score;
        Record("framework leaderboard updated",
               "the leaderboard entry now holds " + std::to_string(entry->score) + " win(s)");
    }
    if (auto* level = engine::FindObjectOfType<KvSampleMouseLevel>()) {
        if (level->Running() && level->InReach()) facts_.insert("framework mouse in reach");
    }
}

void DemoObserver::OnKvEvent(Korvane::Systems::Quest::KvQuestManagerEvent) {
    auto* manager = engine::FindObjectOfType<Korvane::Systems::Quest::KvQuestManager>();
    if (!manager) return;
    for (const auto& quest : manager->activeQuests) {
        if (!quest) continue;
        float sum = 0.0f;
        for (const auto& objective : quest->objectives) {
            if (objective) sum += objective->currentProgress;
        }
        const int percent = quest->objectives.empty()
                                ? 0
                                : static_cast<int>(100.0f * sum / static_cast<float>(quest->objectives.size()) + 0.5f);
        auto seen = quests_.find(quest->id);
        if (seen == quests_.end()) {
            quests_[quest->id] = {percent, quest->isClaimed};
            continue;
        }
        if (percent > seen->second.first) {
            Record("framework quest progressed",
                   "the quest '" + quest->title + "' is " + std::to_string(percent) + "% done");
        }
        if (quest->isClaimed && !seen->second.second) {
            Record("framework quest claimed", "claimed the quest '" + quest->title + "'");
        }
        seen->second = {percent, quest->isClaimed};
    }
}

void DemoObserver::OnKvEvent(KvCharacterManagerEvent e) {
    if (e.Event != KvCharacterManagerEvents::RefreshUI && e.Event != KvCharacterManagerEvents::SyncData) return;
    auto* manager = engine::FindObjectOfType<KvCharacterManager>();
    if (!manager) return;
    for (const auto& character : manager->charactersData) {
        if (!character) continue;
        const std::string name = ShortName(character.get());
        auto seen = adsToGo_.find(name);
        if (seen != adsToGo_.end() && character->AdCountToUnlock() < seen->second) {
            Record("framework ad counted", "a watched ad counted for " + name + ": " +
                                               std::to_string(character->AdCountToUnlock()) + " to go");
        }
        adsToGo_[name] = character->AdCountToUnlock();
    }
    if (e.Event != KvCharacterManagerEvents::RefreshUI) return;
    const std::string previewed = ShortName(manager->LoadedCharacterData());
    const std::string selected = ShortName(manager->SelectedPlayerData());
    std::set<std::string> unlocked;
    for (const auto& character : manager->charactersData) {
        if (character && !character->IsLocked()) unlocked.insert(ShortName(character.get()));
    }
    if (!wardrobeSeen_) {
        wardrobeSeen_ = true;
        unlocked_ = unlocked;
        selected_ = selected;
    }
    if (!previewed.empty() && previewed != previewed_) {
        Record("framework character previewed", "previewed the " + previewed + " character");
    }
    for (const std::string& name : unlocked) {
        if (!unlocked_.count(name)) Record("framework character bought", "bought the " + name + " character");
    }
    if (!selected.empty() && selected != selected_) {
        Record("framework character selected", "selected the " + selected + " character");
    }
    previewed_ = previewed;
    selected_ = selected;
    unlocked_ = unlocked;
}

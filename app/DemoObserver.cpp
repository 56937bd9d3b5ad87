#include "DemoObserver.h"

#include <cctype>
#include <cstdio>

#include "core/events/RegisterEvent.h"
#include "engine/core/Engine.h"
#include "engine/object/Objects.h"
#include "engine/sdk/SdkModule.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "services/economy/PlayerPrefManager.h"
#include "core/utilities/KvUtilities.h"
#include "engine/scene/AssetDatabase.h"
#include "progression/minigames/MgRings.h"
#include "progression/minigames/MgWanderSet.h"
#include "progression/minigames/MiniGameStatsSo.h"
#include "progression/tasks/Task.h"
#include "world/dog/DogAttacker.h"
#include "world/dog/DogStatesManager.h"
#include "world/granny/AiAgent.h"
#include "world/weapons/GrannyTrapDetector.h"
#include "world/props/Pickable.h"

using Korvane::Tools::Events::RegisterEvent;

DemoObserver::DemoObserver() {
    RegisterEvent::KvEventStartListening<PlayerInteractionsEvent>(this);
    RegisterEvent::KvEventStartListening<GrannyRunAlertUIEvent>(this);
    RegisterEvent::KvEventStartListening<TaskEvent>(this);
    RegisterEvent::KvEventStartListening<PlayerSleepEvent>(this);
    RegisterEvent::KvEventStartListening<MiniGameEvent>(this);
}

DemoObserver::~DemoObserver() {
    RegisterEvent::KvEventStopListening<PlayerInteractionsEvent>(this);
    RegisterEvent::KvEventStopListening<GrannyRunAlertUIEvent>(this);
    RegisterEvent::KvEventStopListening<TaskEvent>(this);
    RegisterEvent::KvEventStopListening<PlayerSleepEvent>(this);
    RegisterEvent::KvEventStopListening<MiniGameEvent>(this);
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
    WatchDog();  // a bite is told before the sleep it causes
    Record("knocked out", e.SceneToLoad.empty() ? "the cat was knocked out"
                                                : "the cat fell asleep; \"" + e.SceneToLoad + "\" loads next");
    held_.clear();
}

namespace {
// "FoodRun" -> "the food run".
std::string GameTitle(const std::string& game) {
    std::string out = "the";
    for (char c : game) {
        if (std::isupper(static_cast<unsigned char>(c))) out += ' ';
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Caught and total of the game's targets (rings passed, in the sky ring).
std::string Caught(const std::string& game) {
    engine::SceneObject* obj = engine::SceneObject::Find("MiniGames/" + game);
    if (!obj) return "?";
    if (auto* rings = obj->GetComponentInChildren<MgRings>())
        return std::to_string(rings->DetectCount()) + "/" + std::to_string(rings->DetectTarget());
    if (auto* set = obj->GetComponentInChildren<MgWanderSet>())
        return std::to_string(set->DetectCount()) + "/" + std::to_string(set->DetectTarget());
    return "?";
}
}  // namespace

void DemoObserver::OnKvEvent(MiniGameEvent e) {
    switch (e.Event) {
        case MiniGameEvents::ActiveGame: {
            engine::SceneObject* game = e.GameData.sceneObject.get();
            miniGame_ = game ? game->name() : std::string("a mini-game");
            facts_.insert("chose " + miniGame_);
            Record("mini-game chosen", "chose the mini-game " + GameTitle(miniGame_) + " (" +
                                           std::to_string(static_cast<int>(e.GameData.timerDuration)) + " s, " +
                                           std::to_string(e.GameData.rewardFishAmount) + " fish)");
            break;
        }
        case MiniGameEvents::StartGame:
            Record("mini-game started", GameTitle(miniGame_) + " started after the countdown");
            break;
        case MiniGameEvents::WinGame: {
            facts_.insert("won " + miniGame_);
            miniGameOver_ = true;
            Record("mini-game won", "won " + GameTitle(miniGame_) + ": caught " + Caught(miniGame_) + ", " +
                                        std::to_string(e.GameData.rewardFishAmount) + " fish to claim");
            paidBy_ = miniGame_;
            paidAmount_ = e.GameData.rewardFishAmount;
            statsDue_ = miniGame_;
            statsDelay_ = 3;
            statsWon_ = true;
            break;
        }
        case MiniGameEvents::LoseGame:
            facts_.insert("lost " + miniGame_);
            miniGameOver_ = true;
            Record("mini-game lost", "lost " + GameTitle(miniGame_) + ": time ran out with " + Caught(miniGame_) + " caught");
            statsDue_ = miniGame_;
            statsDelay_ = 3;
            statsWon_ = false;
            break;
        case MiniGameEvents::GetTime:
            facts_.insert("more time " + miniGame_);
            Record("mini-game more time", "got " + std::to_string(static_cast<int>(e.NewTimerDuration)) +
                                              " s more for " + GameTitle(miniGame_) + " after a video; it resumes with " +
                                              Caught(miniGame_) + " caught");
            break;
    }
}

// A few frames after a game's end its stored statistics are read back; a win's fish are reported
// when they reach the balance.
void DemoObserver::WatchMiniGames() {
    engine::SceneObject* select = engine::SceneObject::Find("MiniGamesHud/SelectPanel/Content");
    const bool selecting = select && select->activeInHierarchy();
    if (selecting && !selecting_) Record("arcade opened", "the arcade's selection of mini-games opened");
    selecting_ = selecting;
    if (!statsDue_.empty() && --statsDelay_ <= 0) {
        if (auto* stats = engine::Resources::Load<MiniGameStatsSo>("minigames/" + statsDue_ + "Stats")) {
            const float best = stats->BestClearTime();
            const std::string bestText =
                best >= MiniGameStatsSo::kNoBestTime || best <= 0.0f ? "none yet" : KvUtilities::ToTimerString(best);
            const std::string cleared = statsWon_ && stats->ClearTime() > 0.0f ? "cleared in " + KvUtilities::ToTimerString(stats->ClearTime()) + "; " : "";
            Record("mini-game stats", GameTitle(statsDue_) + "'s statistics: " + cleared + std::to_string(stats->Attempts()) +
                                          " attempt(s), best time " + bestText + ", rank " +
                                          std::to_string(stats->RankIconId() + 1) + " of 5");
        }
        statsDue_.clear();
    }
}

// The guard dog's chase and bite, as the player meets them.
void DemoObserver::WatchDog() {
    DogStatesManager* dog = engine::FindObjectOfType<DogStatesManager>();
    if (!dog) {
        dogState_ = -1;
        dogBit_ = false;
        return;
    }
    const DogState* now = dog->CurrentState();
    const int state = now == &dog->ChaseState ? 2 : now == &dog->AttackState ? 3 : now == &dog->PatrolState ? 1 : 0;
    if (dogState_ >= 0 && state != dogState_) {
        if (state == 2) Record("dog chase", "the guard dog gave chase, barking");
        if (state == 3) Record("dog attack", "the guard dog went for the cat");
    }
    dogState_ = state;
    DogAttacker* mouth = dog->GetComponentInChildren<DogAttacker>();
    if (mouth && mouth->HasAttacked() && !dogBit_) Record("dog bite", "the guard dog bit the cat");
    dogBit_ = mouth && mouth->HasAttacked();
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
    // The mini-game's end panel stops time too; that is no pause.
    engine::SceneObject* endPanel = engine::SceneObject::Find("MiniGamesHud/EndPanel/Content");
    if (engine::Time::timeScale() > 0.0f) miniGameOver_ = false;
    bool stopped = inHouse && engine::Time::timeScale() == 0.0f && !miniGameOver_ &&
                   !(endPanel && endPanel->activeInHierarchy());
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
    if (fishAtStart_ >= 0 && !paidBy_.empty() && now - fish_ == paidAmount_ && now != fish_) {
        facts_.insert("paid " + paidBy_);
        Record("mini-game paid", GameTitle(paidBy_) + " paid " + std::to_string(paidAmount_) + " fish");
        paidBy_.clear();
    }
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

void DemoObserver::AfterFrame() {
    WatchAds();
    WatchTraps();
    WatchMiniGames();
    WatchDog();
    WatchGranny();
    WatchTime();
    WatchFish();
}

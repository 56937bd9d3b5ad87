/*
 * Turns what happens in the running game into two records: facts, a set of short keys that demo
 * steps can ask about, and events, readable lines in order for the report. Some news comes through
 * listeners that stay registered for the observer's lifetime. The rest is polled by AfterFrame,
 * where the Watch methods compare the present state with the one remembered from the last look and
 * record the change. Scene objects are looked up afresh instead of being kept, so a scene change
 * leaves no stale pointer. The mini-game events also leave notes that later polls use for pay,
 * statistics and pauses.
 */
#include "DemoObserver.h"

#include <cctype>
#include <cstdio>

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
    // Registration ties this object's address to the event, so it has to stay where it is; the
    // observer holds it through a pointer.
    DemoMouseCatches() { RegisterEvent::KvEventStartListening<MouseChaseRatsEvent>(this); }
    ~DemoMouseCatches() override { RegisterEvent::KvEventStopListening<MouseChaseRatsEvent>(this); }
    void OnKvEvent(MouseChaseRatsEvent e) override {
        // An event that carries no rat is not a catch.
        if (e.Rat) ++count;
    }
    int count = 0;
    // How many of the catches already have a line in the report; WatchCage brings it up to count.
    int reported = 0;
};

// Each registration here needs its counterpart in the destructor, so a new listener means a line
// in both.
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
    RegisterEvent::KvEventStartListening<MiniGameEvent>(this);
}

// The event system is given this object's address, so leaving one registered would let a later
// event call into a destroyed observer.
DemoObserver::~DemoObserver() {
    RegisterEvent::KvEventStopListening<PlayerInteractionsEvent>(this);
    RegisterEvent::KvEventStopListening<GrannyRunAlertUIEvent>(this);
    RegisterEvent::KvEventStopListening<TaskEvent>(this);
    RegisterEvent::KvEventStopListening<PlayerSleepEvent>(this);
    RegisterEvent::KvEventStopListening<KvLevelStateEvent>(this);
    RegisterEvent::KvEventStopListening<Korvane::Systems::Quest::KvQuestManagerEvent>(this);
    RegisterEvent::KvEventStopListening<KvCharacterManagerEvent>(this);
    // The same pair of object and method as in the constructor names the listener to take off.
    KvLevelManager::onLevelComplete.RemoveListener({this, &DemoObserver::OnFrameworkLevelWon});
    KvLevelManager::onLevelFailed.RemoveListener({this, &DemoObserver::OnFrameworkLevelFailed});
    RegisterEvent::KvEventStopListening<RareItemsManagerEvent>(this);
    RegisterEvent::KvEventStopListening<RareItemPickableEvent>(this);
    RegisterEvent::KvEventStopListening<MiniGameEvent>(this);
}

// A repeated fact leaves the set as it was, but each call adds a line. Facts are not withdrawn
// afterwards, so a step waiting for one passes even if it happened long before. Code that wants a
// key without a line inserts into facts_ directly.
void DemoObserver::Record(const std::string& fact, const std::string& text) {
    facts_.insert(fact);
    events_.push_back(text);
}

void DemoObserver::OnKvEvent(PlayerInteractionsEvent e) {
    // The event may come without a prop, or with one that has no scene object, so a general name
    // stands in.
    auto propName = [&] {
        Pickable* p = e.Pickable.get();
        return p && p->gameObject() ? p->gameObject()->name() : std::string("a prop");
    };
    switch (e.Event) {
        case PlayerInteractionsEvents::Pick:
            held_ = propName();
            // The narrower key lets a step wait for one particular prop, while "picked" answers to
            // any.
            facts_.insert("picked " + held_);
            Record("picked", "picked up the " + held_);
            break;
        case PlayerInteractionsEvents::Throw:
            // The name remembered from the pick-up comes first, and the event's own prop serves
            // when no pick-up was seen. held_ is cleared after the line is built because the line
            // uses it.
            Record("thrown", "threw the " + (held_.empty() ? propName() : held_));
            held_.clear();
            break;
        case PlayerInteractionsEvents::Drop:
            Record("dropped", "dropped the " + (held_.empty() ? propName() : held_));
            held_.clear();
            break;
        case PlayerInteractionsEvents::Attack:
            // held_ tells a bare paw from a swing, which is why throwing, dropping and falling
            // asleep must all clear it.
            Record("slapped", held_.empty() ? "slapped with a paw" : "swung the " + held_);
            break;
        default:
            break;
    }
}

void DemoObserver::OnKvEvent(GrannyRunAlertUIEvent e) {
    // The fact itself is the guard, so the alert is reported once for the whole demo however often
    // it comes on.
    if (e.Enable && !Saw("run alert")) Record("run alert", "the \"run\" alert warned the cat");
}

void DemoObserver::OnKvEvent(TaskEvent e) {
    switch (e.Event) {
        case TaskEvents::OnTaskSet:
            // The first-play tutorial's own task stands outside the task list.
            if (e.Task && e.Task->gameObject() && e.Task->gameObject()->name() == "TutorialTask") facts_.insert("tutorial");
            // Keyed by the task's id name and not by its instructions, so a step can wait for one
            // task whatever its wording.
            facts_.insert("given " + TaskIdsName(e.TaskId));
            Record("task set", "was given the task \"" + e.TaskDataForSet.instructions + "\"");
            break;
        case TaskEvents::OnTaskUpdate:
            // This shows the id name, where the lines for a set or finished task quote the
            // instructions carried by their events.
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
    // Calling it here also updates dogBit_, so the look at the end of the frame does not tell the
    // same bite twice.
    WatchDog();  // a bite is told before the sleep it causes
    Record("knocked out", e.SceneToLoad.empty() ? "the cat was knocked out"
                                                : "the cat fell asleep; \"" + e.SceneToLoad + "\" loads next");
    held_.clear();
}

namespace {
// The catalogue's name of a rare item, or its real item's object name.
std::string RareName(const RareItem* item) {
    // Callers may pass a null item. Otherwise a non-empty catalogue name wins, then the real
    // item's object name, then the item's own.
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
            // The fact uses the real item's object name, while the line below prefers the
            // catalogue's, so a step must wait for the object name.
            if (item && item->RealItem()) facts_.insert("rare rented " + item->RealItem()->gameObject()->name());
            // The length of the rental is added only when the timer stands above zero.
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
            // Two separate facts, and the second does not remove the first: after a pause and a
            // resume both are present.
            facts_.insert(e.CanShowPanel ? "rare offers resumed" : "rare offers paused");
            break;
        default:
            break;
    }
}

namespace {
// "FoodRun" -> "the food run".
std::string GameTitle(const std::string& game) {
    // The space after "the" comes from the name's first capital: "SkyRing" becomes "the", then
    // "the sky", then "the sky ring".
    std::string out = "the";
    for (char c : game) {
        // The cast matters because isupper and tolower are undefined for negative values, which a
        // plain char can hold.
        if (std::isupper(static_cast<unsigned char>(c))) out += ' ';
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Caught and total of the game's targets (rings passed, in the sky ring).
std::string Caught(const std::string& game) {
    // Looks for rings before a wander set, as the demo's autopilot does. Three of ten caught gives
    // "3/10"; a game that is not in the scene gives "?".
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
            // Remembered because the later events of the same game are titled from this name.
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
            // Tells WatchTime that the stop of time about to be seen belongs to the game's end.
            miniGameOver_ = true;
            Record("mini-game won", "won " + GameTitle(miniGame_) + ": caught " + Caught(miniGame_) + ", " +
                                        std::to_string(e.GameData.rewardFishAmount) + " fish to claim");
            // Leaves a note for WatchFish, which reports the payment once the balance grows by
            // this amount. A lost game leaves none.
            paidBy_ = miniGame_;
            paidAmount_ = e.GameData.rewardFishAmount;
            statsDue_ = miniGame_;
            // WatchMiniGames counts this down by one a frame, 3 to 2 to 1 to 0, and reads the
            // statistics on its third call.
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
        // The game goes on after this, so neither the statistics nor the end-of-game flag is
        // touched.
        case MiniGameEvents::GetTime:
            facts_.insert("more time " + miniGame_);
            Record("mini-game more time", "got " + std::to_string(static_cast<int>(e.NewTimerDuration)) +
                                              " s more for " + GameTitle(miniGame_) + " after a video; it resumes with " +
                                              Caught(miniGame_) + " caught");
            break;
    }
}

void DemoObserver::OnKvEvent(RareItemPickableEvent e) {
    // The item is tested first because both its timer and its name are read from it.
    if (e.Event == RareItemPickableEvents::SetRareItemPickable && e.RareItem)
        Record("rent timer", "the HUD rent timer showed " + KvUtilities::ToTimerString(e.RareItem->TimerValue()) +
                                 " left for the " + RareName(e.RareItem.get()));
}

// A few frames after a game's end its stored statistics are read back; a win's fish are reported
// when they reach the balance.
void DemoObserver::WatchMiniGames() {
    engine::SceneObject* select = engine::SceneObject::Find("MiniGamesHud/SelectPanel/Content");
    const bool selecting = select && select->activeInHierarchy();
    // Only the change from closed to open is told, not each frame the panel stays up.
    if (selecting && !selecting_) Record("arcade opened", "the arcade's selection of mini-games opened");
    selecting_ = selecting;
    // The emptiness test comes first, so the delay counts down only while a game's statistics are
    // due.
    if (!statsDue_.empty() && --statsDelay_ <= 0) {
        if (auto* stats = engine::Resources::Load<MiniGameStatsSo>("minigames/" + statsDue_ + "Stats")) {
            const float best = stats->BestClearTime();
            // Both the marker value and anything at or below zero mean that no best time has been
            // stored.
            const std::string bestText =
                best >= MiniGameStatsSo::kNoBestTime || best <= 0.0f ? "none yet" : KvUtilities::ToTimerString(best);
            // A clear time is quoted for a win alone; after a loss the line goes straight to the
            // attempts.
            const std::string cleared = statsWon_ && stats->ClearTime() > 0.0f ? "cleared in " + KvUtilities::ToTimerString(stats->ClearTime()) + "; " : "";
            Record("mini-game stats", GameTitle(statsDue_) + "'s statistics: " + cleared + std::to_string(stats->Attempts()) +
                                          " attempt(s), best time " + bestText + ", rank " +
                                          std::to_string(stats->RankIconId() + 1) + " of 5");
        }
        // Cleared even when the asset did not load, so the statistics are tried once and not on
        // each frame after.
        statsDue_.clear();
    }
}

// The guard dog's chase and bite, as the player meets them.
void DemoObserver::WatchDog() {
    DogStatesManager* dog = engine::FindObjectOfType<DogStatesManager>();
    if (!dog) {
        // -1 stands for no dog. The first look at a new dog then only sets the starting state, and
        // a dog already chasing when the scene opens is not reported as starting to.
        dogState_ = -1;
        dogBit_ = false;
        return;
    }
    const DogState* now = dog->CurrentState();
    // The states are members of the manager, so comparing addresses tells which one is current.
    // The codes are 1 for patrol, 2 for chase and 3 for attack, with 0 for the rest, no state
    // included.
    const int state = now == &dog->ChaseState ? 2 : now == &dog->AttackState ? 3 : now == &dog->PatrolState ? 1 : 0;
    if (dogState_ >= 0 && state != dogState_) {
        if (state == 2) Record("dog chase", "the guard dog gave chase, barking");
        if (state == 3) Record("dog attack", "the guard dog went for the cat");
    }
    dogState_ = state;
    DogAttacker* mouth = dog->GetComponentInChildren<DogAttacker>();
    if (mouth && mouth->HasAttacked() && !dogBit_) Record("dog bite", "the guard dog bit the cat");
    // Follows the attacker's flag down as well as up, so a second bite is told once the flag has
    // dropped in between.
    dogBit_ = mouth && mouth->HasAttacked();
}

void DemoObserver::WatchGranny() {
    AiAgent* granny = engine::FindObjectOfType<AiAgent>();
    if (!granny) {
        // Forgetting her makes the next granny's first state a starting point and not a change.
        grannySeen_ = false;
        return;
    }
    AiStateEnum now = granny->CurrentState;
    if (grannySeen_ && now != grannyState_) {
        // The first fall and the later ones have different facts, so a step can wait for a second
        // fall. Saw is asked before Record inserts the first.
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
    // The rare-item offer and the mini-game's end panel stop time for their own panels: no pause.
    RareItemPanel* offer = engine::FindObjectOfType<RareItemPanel>();
    engine::SceneObject* endPanel = engine::SceneObject::Find("MiniGamesHud/EndPanel/Content");
    // The win and lose events set this flag, and it is dropped once time runs again. It covers the
    // frames when time already stands still but the end panel is not up yet.
    if (engine::Time::timeScale() > 0.0f) miniGameOver_ = false;
    bool stopped = inHouse && engine::Time::timeScale() == 0.0f && !(offer && offer->IsOpen()) && !miniGameOver_ &&
                   !(endPanel && endPanel->activeInHierarchy());
    if (stopped && !paused_) Record("paused", "paused the game");
    // Leaving the house while paused clears paused_ below without a line, since nobody resumed the
    // game there.
    if (!stopped && paused_ && inHouse) Record("resumed", "resumed the game");
    paused_ = stopped;
}

void DemoObserver::WatchFish() {
    // One number for level and progress: level 3 with progress 0.25 is kept as 3.25.
    level_ = static_cast<float>(PlayerPrefManager::Level()) + PlayerPrefManager::LevelProgress();
    if (levelAtStart_ < 0.0f) levelAtStart_ = level_;
    const int now = PlayerPrefManager::CurrencyFish();
    // A negative start means the balance has not been read yet, so the first look sets the
    // baseline and reports no change.
    if (fishAtStart_ < 0) fishAtStart_ = now;
    else if (now != fish_) Record("fish", "fish balance " + std::to_string(fish_) + " -> " + std::to_string(now));
    // The balance must grow by exactly the promised amount: with 50 due, 120 to 170 counts and 120
    // to 180 does not. The test for a change keeps a reward of 0 from matching an unchanged
    // balance.
    if (fishAtStart_ >= 0 && !paidBy_.empty() && now - fish_ == paidAmount_ && now != fish_) {
        facts_.insert("paid " + paidBy_);
        Record("mini-game paid", GameTitle(paidBy_) + " paid " + std::to_string(paidAmount_) + " fish");
        paidBy_.clear();
    }
    // Set last, because both comparisons above need the balance from the look before.
    fish_ = now;
}

// An advertisement the stand-in networks are showing now, by its format.
void DemoObserver::WatchAds() {
    auto& sdk = engine::Engine::Current().Module<engine::SdkModule>();
    std::optional<engine::sdk::ShowingAd> now = sdk.Mediation().Showing();
    // The network is asked only when the mediation shows nothing, so at most one advertisement is
    // seen per look.
    if (!now) now = sdk.Network().Showing();
    const std::string format = now ? now->format : std::string();
    // Compares formats, so an advertisement is told once while it stays up. Two of the same format
    // with no empty look between them count as one.
    if (!format.empty() && format != showingAd_) Record("ad " + format, "an advertisement played (" + format + ")");
    showingAd_ = format;
}

// The peel and the trap say when they have caught her; a few looks a second are enough.
void DemoObserver::WatchTraps() {
    // Works on the tenth call, the twentieth and so on, so the search through the scene's
    // detectors is not made each frame.
    if (++trapPoll_ % 10 != 0) return;
    for (GrannyTrapDetector* trap : engine::FindObjectsOfType<GrannyTrapDetector>()) {
        if (!trap->hasFired()) continue;
        // A detector with a parent is named after it, since that is the prop the player knows; one
        // without a parent gives its own name.
        engine::SceneObject* prop = trap->transform()->parent() ? trap->transform()->parent()->gameObject()
                                                                : trap->gameObject();
        const std::string name = prop ? prop->name() : std::string("trap");
        // A detector that keeps saying it has fired would otherwise add a line at each look. The
        // key is the prop's name, so two props of the same name are told once between them.
        if (Saw("trapped by " + name)) continue;
        Record("trapped by " + name, "the granny stepped on the " + name);
        // A general key for steps that do not mind which trap it was; it adds no second line.
        facts_.insert("trapped");
    }
}

// The cake prank: lit, the granny blasted, the cake back after her chase or a give-up.
void DemoObserver::WatchCake() {
    auto* cake = engine::FindObjectOfType<CakeInteractable>();
    const bool lit = cake && cake->isActive();
    // cakeLit_ holds the last look, so lighting and return are each told on the frame they change.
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
    // Made on the first look and kept from then on. The shared_ptr remembers how to delete it, so
    // the type can stay private to this file.
    if (!mouseCatches_) mouseCatches_ = std::make_shared<DemoMouseCatches>();
    auto* cage = engine::FindObjectOfType<MouseCage>();
    const bool open = cage && cage->isOpen();
    if (open && !cageOpen_) Record("cage open", "opened the mouse cage");
    // One line for each catch since the last look, so two mice in one frame give two lines.
    // Standing between the open and closed checks, it puts the last catch ahead of the closing.
    for (; mouseCatches_->reported < mouseCatches_->count; ++mouseCatches_->reported)
        Record("mouse caught", "caught a mouse from the cage");
    if (!open && cageOpen_) Record("cage closed", "the mouse cage closed");
    cageOpen_ = open;
}

// Call once a frame: the trap interval and the statistics delay count calls, not seconds. The
// order below is also the order of lines for things that happen in the same frame.
void DemoObserver::AfterFrame() {
    WatchCake();
    WatchCage();
    WatchAds();
    WatchTraps();
    WatchMiniGames();
    WatchDog();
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
    // No asset gives an empty name, which the wardrobe code below takes as "none".
    if (!asset) return "";
    const std::string& name = asset->name();
    const size_t slash = name.find_last_of('/');
    // Keeps what follows the last slash, so "characters/Tabby" becomes "Tabby"; a name without a
    // slash is returned whole.
    return slash == std::string::npos ? name : name.substr(slash + 1);
}
}  // namespace

void DemoObserver::OnKvEvent(KvLevelStateEvent e) {
    // The event's other states pass without a line.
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
    // The entry may be absent, and one with the score already told is passed over, so looking each
    // frame adds a line only when the score changes.
    if (entry && entry->score != leaderboardScore_) {
        leaderboardScore_ = entry->score;
        Record("framework leaderboard updated",
               "the leaderboard entry now holds " + std::to_string(entry->score) + " win(s)");
    }
    if (auto* level = engine::FindObjectOfType<KvSampleMouseLevel>()) {
        // A fact without a line, because it can hold for many frames; it lets a step wait until
        // the mouse can be caught.
        if (level->Running() && level->InReach()) facts_.insert("framework mouse in reach");
    }
}

// What the event says is not used. It serves as a signal to read the active quests again and
// compare them with the remembered percentages and claims.
void DemoObserver::OnKvEvent(Korvane::Systems::Quest::KvQuestManagerEvent) {
    auto* manager = engine::FindObjectOfType<Korvane::Systems::Quest::KvQuestManager>();
    if (!manager) return;
    for (const auto& quest : manager->activeQuests) {
        if (!quest) continue;
        float sum = 0.0f;
        for (const auto& objective : quest->objectives) {
            // A missing objective adds nothing to the sum but still counts in the division below.
            if (objective) sum += objective->currentProgress;
        }
        // The mean progress as a rounded percentage. Two objectives at 1.0 and 0.5 give 75; three
        // at 1, 1 and 0 give 66.7, and the added 0.5 makes the cast yield 67. A quest without
        // objectives gives 0, which avoids dividing by zero.
        const int percent = quest->objectives.empty()
                                ? 0
                                : static_cast<int>(100.0f * sum / static_cast<float>(quest->objectives.size()) + 0.5f);
        auto seen = quests_.find(quest->id);
        // A quest seen for the first time is only noted, so progress or a claim from before the
        // demo is not reported as new.
        if (seen == quests_.end()) {
            quests_[quest->id] = {percent, quest->isClaimed};
            continue;
        }
        // Only a rise is told; a fall still becomes the new value to compare with.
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
    // Both kinds go through the advertisement counts, but only RefreshUI goes on to the wardrobe.
    if (e.Event != KvCharacterManagerEvents::RefreshUI && e.Event != KvCharacterManagerEvents::SyncData) return;
    auto* manager = engine::FindObjectOfType<KvCharacterManager>();
    if (!manager) return;
    for (const auto& character : manager->charactersData) {
        if (!character) continue;
        const std::string name = ShortName(character.get());
        auto seen = adsToGo_.find(name);
        // Fewer advertisements to go than at the last look means one was counted. A character met
        // for the first time has nothing to compare with and is just noted.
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
    // The first refresh takes the owned and selected characters as the starting point, so they are
    // not reported as bought or selected. previewed_ is not filled here, so the character on show
    // at that moment is still told as previewed.
    if (!wardrobeSeen_) {
        wardrobeSeen_ = true;
        unlocked_ = unlocked;
        selected_ = selected;
    }
    if (!previewed.empty() && previewed != previewed_) {
        Record("framework character previewed", "previewed the " + previewed + " character");
    }
    for (const std::string& name : unlocked) {
        // Unlocked now but not at the last refresh.
        if (!unlocked_.count(name)) Record("framework character bought", "bought the " + name + " character");
    }
    if (!selected.empty() && selected != selected_) {
        Record("framework character selected", "selected the " + selected + " character");
    }
    // Stored only after the comparisons, which need the values from the refresh before.
    previewed_ = previewed;
    selected_ = selected;
    unlocked_ = unlocked;
}

#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <map>
#include <utility>

#include "core/events/IKvEventListener.h"
#include "framework/characters/KvCharacterManagerEvent.h"
#include "framework/flow/KvLevelStateEvent.h"
#include "framework/quests/KvQuestManagerEvent.h"
#include "progression/minigames/MiniGameEvent.h"
#include "progression/tasks/TaskEvent.h"
#include "world/granny/AiStateEnum.h"
#include "world/granny/GrannyRunAlertUIEvent.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/player/PlayerSleepEvent.h"
#include "world/rareitems/RareItemPickableEvent.h"
#include "world/rareitems/RareItemsManagerEvent.h"

// Watches the game while the demo plays and tells, in game terms, what happened: props picked,
// thrown and broken, tasks given and done, the granny knocked down and chasing, fish earned, the
// game paused.
class DemoObserver : public Korvane::Tools::Events::IKvEventListener<PlayerInteractionsEvent>,
                     public Korvane::Tools::Events::IKvEventListener<GrannyRunAlertUIEvent>,
                     public Korvane::Tools::Events::IKvEventListener<TaskEvent>,
                     public Korvane::Tools::Events::IKvEventListener<PlayerSleepEvent>,
                     public Korvane::Tools::Events::IKvEventListener<KvLevelStateEvent>,
                     public Korvane::Tools::Events::IKvEventListener<Korvane::Systems::Quest::KvQuestManagerEvent>,
                     public Korvane::Tools::Events::IKvEventListener<KvCharacterManagerEvent>,
                     public Korvane::Tools::Events::IKvEventListener<RareItemsManagerEvent>,
                     public Korvane::Tools::Events::IKvEventListener<RareItemPickableEvent>,
                     public Korvane::Tools::Events::IKvEventListener<MiniGameEvent> {
public:
    DemoObserver();
    ~DemoObserver() override;
    DemoObserver(const DemoObserver&) = delete;
    DemoObserver& operator=(const DemoObserver&) = delete;

    // Polls what no record announces; call once a frame.
    void AfterFrame();

    bool Saw(const std::string& fact) const { return facts_.count(fact) != 0; }
    const std::vector<std::string>& events() const { return events_; }
    int fishAtStart() const { return fishAtStart_; }
    int fish() const { return fish_; }
    // The stored level with its progress towards the next one, e.g. 1.35.
    float levelAtStart() const { return levelAtStart_; }
    float level() const { return level_; }

    void OnKvEvent(PlayerInteractionsEvent e) override;
    void OnKvEvent(GrannyRunAlertUIEvent e) override;
    void OnKvEvent(TaskEvent e) override;
    void OnKvEvent(PlayerSleepEvent e) override;
    // The framework sample scene: its level flow, quests and wardrobe.
    void OnKvEvent(KvLevelStateEvent e) override;
    void OnKvEvent(Korvane::Systems::Quest::KvQuestManagerEvent e) override;
    void OnKvEvent(KvCharacterManagerEvent e) override;
    void OnKvEvent(RareItemsManagerEvent e) override;
    void OnKvEvent(RareItemPickableEvent e) override;
    void OnKvEvent(MiniGameEvent e) override;

private:
    void Record(const std::string& fact, const std::string& text);
    void WatchGranny();
    void WatchTime();
    void WatchFish();
    void WatchAds();
    void WatchTraps();
    void WatchCake();
    void WatchCage();
    void WatchFramework();
    void OnFrameworkLevelWon();
    void OnFrameworkLevelFailed();
    void WatchMiniGames();
    void WatchDog();

    std::set<std::string> facts_;
    std::vector<std::string> events_;
    std::string held_;
    bool grannySeen_ = false;
    AiStateEnum grannyState_ = AiStateEnum::Idle;
    bool paused_ = false;
    std::string showingAd_;
    int trapPoll_ = 0;
    bool cakeLit_ = false;
    bool grannyBlasted_ = false;
    bool cageOpen_ = false;
    // Hears the cage's catches, which no state shows for long enough to poll.
    std::shared_ptr<struct DemoMouseCatches> mouseCatches_;
    // The running mini-game (its object's name), its statistics to report a few frames after its end,
    // and the reward it won, until the fish arrive.
    std::string miniGame_;
    std::string statsDue_;
    int statsDelay_ = 0;
    bool statsWon_ = false;
    bool selecting_ = false;
    bool miniGameOver_ = false;  // time stops for the end panel: no pause
    std::string paidBy_;
    int paidAmount_ = 0;
    int dogState_ = -1;
    bool dogBit_ = false;
    int fishAtStart_ = -1;
    int fish_ = 0;
    float levelAtStart_ = -1.0f;
    float level_ = 0.0f;
    // Framework sample: the leaderboard score last seen, each quest's (percent, claimed) and the
    // wardrobe's previewed and selected characters and the unlocked ones.
    int leaderboardScore_ = -1;
    std::map<int, std::pair<int, bool>> quests_;
    std::string previewed_;
    std::string selected_;
    std::set<std::string> unlocked_;
    std::map<std::string, int> adsToGo_;
    bool wardrobeSeen_ = false;
};

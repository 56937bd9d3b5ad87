#pragma once

#include <string>

#include "services/economy/TaskIds.h"

// The game's values kept between runs: balances, player level and progress, the rate-us answer, task
// completion, dress-up state and shop unlocks. Nothing is cached: every read and write goes to the
// store at once. Main thread only.
class PlayerPrefManager {
public:
    PlayerPrefManager() = delete;

    static constexpr const char* CurrencyCoinKey = "CurrencyCoinKey";
    static constexpr const char* CurrencyFishKey = "CurrencyFishKey";
    static constexpr const char* LevelProgressKey = "LevelProgressKey";
    static constexpr const char* LevelKey = "LevelKey";
    static constexpr const char* RateUsKey = "RateUsKey";
    static constexpr const char* TaskStatusKey = "TaskStatusKey";
    static constexpr const char* ItemIdKey = "ItemIdKey";
    static constexpr const char* DressupItemKey = "DressupItem";
    static constexpr const char* DogBoughtKey = "DogBoughtKey";

    // Balances: stored as given (callers check before they subtract), then the currency's list is
    // called with the stored value when it has listeners.
    static int CurrencyFish();
    static void SetCurrencyFish(int value);
    static int CurrencyCoin();
    static void SetCurrencyCoin(int value);

    // Level (default 1) and progress (default 0): stored, then announced by LevelEvent, also when
    // the value did not change.
    static int Level();
    static void SetLevel(int value);
    static float LevelProgress();
    static void SetLevelProgress(float value);

    static int RateUsValue();
    static void SetRateUsValue(int value);
    static int ItemId();
    static void SetItemId(int value);

    // Shop item 0 is always unlocked.
    static bool IsItemUnlock(int itemIndex);
    static void SetItemUnlock(int itemIndex);

    // Read after an optional write: with `set` the value is stored first.
    static int TaskStatus(TaskIds id, bool set, int value);
    static int CurrentActiveItem(int dogId, int type, int id, bool set, int setValue);
    static int CurrentDogStatus(int id, bool set, int value);

    // Composite keys: plain concatenation, no separator ("DressupItem" + 0 + 4 + 0 is "DressupItem040").
    static std::string TaskStatusKeyFor(TaskIds id);
    static std::string DressupItemKeyFor(int dogId, int type, int id);
    static std::string DogBoughtKeyFor(int id);
    static std::string ShopItemKeyFor(int itemIndex);
};

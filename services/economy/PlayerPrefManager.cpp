/*
 * Typed access to the preference store, with one key per value. Setters for balances, level and
 * progress write first and notify afterwards, so a listener that reads the value back gets the new
 * one. Task, dress-up and dog states share one helper that reads and optionally writes, under keys
 * built from their ids. The remaining values are plain reads and writes that tell nobody.
 */
#include "services/economy/PlayerPrefManager.h"

#include "engine/prefs/Prefs.h"
#include "services/economy/CurrencyEventManagers.h"
#include "services/economy/LevelEvent.h"

using engine::Prefs;

namespace {

// Shared by both currencies; the list is passed by reference, so the call reaches the listeners
// registered at that moment. If a fish counter shows 100 and 70 is stored, the counter receives 70
// and works out -30 itself.
void StoreBalance(const char* key, int value, const BaseCurrencyEventManager::OnCurrencyUpdate& list) {
    Prefs::SetInt(key, value);
    if (!list.Empty()) list(value);
}

// Without `set` the value argument is ignored and a key never written reads as 0. With it, the
// result is read back from the store after the write.
int ReadAfterOptionalWrite(const std::string& key, bool set, int value) {
    if (set) Prefs::SetInt(key, value);
    return Prefs::GetInt(key, 0);
}

}  // namespace

int PlayerPrefManager::CurrencyFish() {
    return Prefs::GetInt(CurrencyFishKey, 0);
}

void PlayerPrefManager::SetCurrencyFish(int value) {
    StoreBalance(CurrencyFishKey, value, FishCurrencyEventManager::OnFishCurrencyUpdate);
}

int PlayerPrefManager::CurrencyCoin() {
    return Prefs::GetInt(CurrencyCoinKey, 0);
}

void PlayerPrefManager::SetCurrencyCoin(int value) {
    StoreBalance(CurrencyCoinKey, value, CoinCurrencyEventManager::OnCoinCurrencyUpdate);
}

int PlayerPrefManager::Level() {
    return Prefs::GetInt(LevelKey, 1);
}

void PlayerPrefManager::SetLevel(int value) {
    // Stored before the event is raised, so Level() already agrees with the announced number
    // inside a listener.
    Prefs::SetInt(LevelKey, value);
    LevelEvent::OnUpdateLevel(value);
}

float PlayerPrefManager::LevelProgress() {
    return Prefs::GetFloat(LevelProgressKey, 0.0f);
}

void PlayerPrefManager::SetLevelProgress(float value) {
    Prefs::SetFloat(LevelProgressKey, value);
    LevelEvent::OnUpdateLevelProgress(value);
}

int PlayerPrefManager::RateUsValue() {
    return Prefs::GetInt(RateUsKey, 0);
}
void PlayerPrefManager::SetRateUsValue(int value) {
    Prefs::SetInt(RateUsKey, value);
}
int PlayerPrefManager::ItemId() {
    return Prefs::GetInt(ItemIdKey, 0);
}
void PlayerPrefManager::SetItemId(int value) {
    Prefs::SetInt(ItemIdKey, value);
}

bool PlayerPrefManager::IsItemUnlock(int itemIndex) {
    if (itemIndex == 0) return true;
    // Only a stored 1 counts as unlocked, which is what SetItemUnlock writes; a missing key reads
    // as 0, so the item is locked.
    return Prefs::GetInt(ShopItemKeyFor(itemIndex), 0) == 1;
}

void PlayerPrefManager::SetItemUnlock(int itemIndex) {
    Prefs::SetInt(ShopItemKeyFor(itemIndex), 1);
}

int PlayerPrefManager::TaskStatus(TaskIds id, bool set, int value) {
    return ReadAfterOptionalWrite(TaskStatusKeyFor(id), set, value);
}

int PlayerPrefManager::CurrentActiveItem(int dogId, int type, int id, bool set, int setValue) {
    return ReadAfterOptionalWrite(DressupItemKeyFor(dogId, type, id), set, setValue);
}

int PlayerPrefManager::CurrentDogStatus(int id, bool set, int value) {
    return ReadAfterOptionalWrite(DogBoughtKeyFor(id), set, value);
}

std::string PlayerPrefManager::TaskStatusKeyFor(TaskIds id) {
    // The name, not the number, goes into the key: BalloonPop is kept under
    // "TaskStatusKeyBalloonPop".
    return TaskStatusKey + TaskIdsName(id);
}

std::string PlayerPrefManager::DressupItemKeyFor(int dogId, int type, int id) {
    // The order of dog, type and id is part of the stored format; changing it would leave earlier
    // values under keys that are no longer read.
    return DressupItemKey + std::to_string(dogId) + std::to_string(type) + std::to_string(id);
}

std::string PlayerPrefManager::DogBoughtKeyFor(int id) {
    return DogBoughtKey + std::to_string(id);
}

// The key is "Item{0}" formatted with the index.
std::string PlayerPrefManager::ShopItemKeyFor(int itemIndex) {
    return "Item" + std::to_string(itemIndex);
}

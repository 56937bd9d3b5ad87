/*
 * Guards the stored item states: State and SetState both pass their numbers through Fits before
 * calling PlayerPrefManager::CurrentActiveItem, whose fourth argument tells a write from a read.
 */
#include "progression/dressup/DressupItemStore.h"

#include <string>

#include "engine/log/Log.h"
#include "services/economy/PlayerPrefManager.h"

namespace {
// Accepts 0 to 9. Both 10 and -1 are refused, since each number must take exactly one character in
// the joined key.
bool Digit(int n) {
    return n >= 0 && n <= DressupItemStore::kMaxNumber;
}
}  // namespace

bool DressupItemStore::Fits(int dogId, int type, int id) {
    if (Digit(dogId) && Digit(type) && Digit(id)) return true;
    engine::Log::Error("Dress-up item refused (pet " + std::to_string(dogId) + ", type " + std::to_string(type) +
                       ", item " + std::to_string(id) +
                       "): its stored key could belong to another item; pets, types and items are numbered 0 to " +
                       std::to_string(kMaxNumber));
    return false;
}

int DressupItemStore::State(int dogId, int type, int id) {
    if (!Fits(dogId, type, id)) return 0;
    return PlayerPrefManager::CurrentActiveItem(dogId, type, id, false, 0);
}

bool DressupItemStore::SetState(int dogId, int type, int id, int state) {
    if (!Fits(dogId, type, id)) return false;
    PlayerPrefManager::CurrentActiveItem(dogId, type, id, true, state);
    return true;
}

/*
 * Keeps the bus's listener lists, one per slot, with the slots linked into a chain. Add creates a
 * slot's list on demand and Remove drops it when the last listener leaves. Each listener counts
 * the lists that hold it, so its destructor walks the chain only when needed.
 */
#include "core/events/KvEventManager.h"

#include <algorithm>

namespace Korvane::Tools::Events {

namespace {

// Every slot that has ever held a listener; walked only when a listener dies still registered.
detail::KvListenerSlot* chainHead = nullptr;

// Expects a non-null list. The slot lets go of it at once, but a list still in dispatch is only
// marked dropped, since deleting it would pull it from under the running loop.
void DropList(detail::KvListenerSlot& slot) {
    detail::KvListenerList* list = slot.list;
    slot.list = nullptr;
    if (list->dispatches > 0) {
        list->dropped = true;
    } else {
        delete list;
    }
}

}  // namespace

IKvEventListenerBase::~IKvEventListenerBase() {
    if (kvRegistrations_ > 0) KvEventManager::RemoveEverywhere(this);
}

bool KvEventManager::SubscriptionExists(const detail::KvListenerSlot& slot,
                                        const IKvEventListenerBase* receiver) {
    if (!slot.list) return false;
    const auto& items = slot.list->items;
    return std::find(items.begin(), items.end(), receiver) != items.end();
}

void KvEventManager::Add(detail::KvListenerSlot& slot, IKvEventListenerBase* listener) {
    if (!listener) return;
    // A slot is linked once and stays linked after its list is dropped, so it must live as long as
    // the chain is used.
    if (!slot.chained) {
        slot.next = chainHead;
        chainHead = &slot;
        slot.chained = true;
    }
    if (!slot.list) slot.list = new detail::KvListenerList();
    // A repeated add changes nothing, which keeps the count equal to the number of lists holding
    // the listener.
    if (SubscriptionExists(slot, listener)) return;
    slot.list->items.push_back(listener);
    ++listener->kvRegistrations_;
}

void KvEventManager::Remove(detail::KvListenerSlot& slot, IKvEventListenerBase* listener) {
    if (!slot.list) return;
    auto& items = slot.list->items;
    // The test comes before the decrement takes effect, so the unsigned index is safe at zero:
    // size 3 visits 2, 1, 0. One match is enough, as Add admits no duplicates.
    for (std::size_t i = items.size(); i-- > 0;) {
        if (items[i] != listener) continue;
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        --listener->kvRegistrations_;
        if (items.empty()) DropList(slot);
        return;
    }
}

void KvEventManager::RemoveEverywhere(IKvEventListenerBase* listener) {
    // Stops once the count reaches zero: a listener in two lists ends the walk after the second.
    // Remove leaves the chain's links alone, so the walk can go on after it.
    for (detail::KvListenerSlot* slot = chainHead; slot && listener->kvRegistrations_ > 0;
         slot = slot->next) {
        Remove(*slot, listener);
    }
}

}  // namespace Korvane::Tools::Events

#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/events/IKvEventListener.h"

namespace Korvane::Tools::Events {

// A record is a plain value copied once per listener. Its static raising functions write their kind
// and payload into the record's private static instance `_e` (defined in the record's .cpp, as the
// type is incomplete inside its own class) and pass `_e` to TriggerEvent by value, so a dispatch
// always works on a copy.
template <class T>
concept KvEventRecord = std::is_class_v<T> && std::is_copy_constructible_v<T> && !std::is_const_v<T>;

namespace detail {

// The listeners of one record type, in registration order. A running dispatch holds the list, so
// a list emptied (and dropped from its slot) mid-dispatch lives until the last dispatch leaves it.
struct KvListenerList {
    std::vector<IKvEventListenerBase*> items;
    int dispatches = 0;
    bool dropped = false;
};

// One per record type: the map entry for that type. Slots chain together so a dying listener can
// be taken out of every list.
struct KvListenerSlot {
    KvListenerList* list = nullptr;
    KvListenerSlot* next = nullptr;
    bool chained = false;
};

template <class T>
struct KvSlotOf {
    static constinit inline KvListenerSlot slot{};
};

// Keeps a list alive for the length of one dispatch, also when a listener throws.
class KvDispatchHold {
public:
    explicit KvDispatchHold(KvListenerList& list) noexcept : list_(list) { ++list_.dispatches; }
    ~KvDispatchHold() {
        if (--list_.dispatches == 0 && list_.dropped) delete &list_;
    }
    KvDispatchHold(const KvDispatchHold&) = delete;
    KvDispatchHold& operator=(const KvDispatchHold&) = delete;

private:
    KvListenerList& list_;
};

}  // namespace detail

// The static, typed, synchronous bus. Listeners are called newest first; a dispatch walks the live
// list, so registrations during a dispatch are first heard on the next raise.
class KvEventManager {
public:
    KvEventManager() = delete;

    // Registers `listener` for KvEvent; a second registration is ignored and keeps its first place.
    template <KvEventRecord KvEvent>
    static void AddListener(IKvEventListener<KvEvent>* listener) {
        Add(detail::KvSlotOf<KvEvent>::slot, listener);
    }

    // Unregisters `listener`; the type's entry goes when its list becomes empty.
    template <KvEventRecord KvEvent>
    static void RemoveListener(IKvEventListener<KvEvent>* listener) {
        Remove(detail::KvSlotOf<KvEvent>::slot, listener);
    }

    // Delivers a copy of `e` to every listener of KvEvent. Walks the live list from its newest entry
    // down, re-checking the index against the current count at every step; takes no snapshot and
    // allocates nothing. A listener's exception ends the dispatch and reaches the caller.
    template <KvEventRecord KvEvent>
    static void TriggerEvent(KvEvent e) {
        detail::KvListenerList* list = detail::KvSlotOf<KvEvent>::slot.list;
        if (!list) return;
        detail::KvDispatchHold hold(*list);
        for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(list->items.size()) - 1; i >= 0; --i) {
            if (static_cast<std::size_t>(i) < list->items.size()) {
                static_cast<IKvEventListener<KvEvent>*>(list->items[static_cast<std::size_t>(i)])
                    ->OnKvEvent(e);
            }
        }
    }

    // Diagnostics: listeners currently registered for KvEvent (0 when the type has no entry).
    template <KvEventRecord KvEvent>
    static std::size_t ListenerCount() {
        const detail::KvListenerList* list = detail::KvSlotOf<KvEvent>::slot.list;
        return list ? list->items.size() : 0;
    }

private:
    friend class IKvEventListenerBase;
    static void Add(detail::KvListenerSlot& slot, IKvEventListenerBase* listener);
    static void Remove(detail::KvListenerSlot& slot, IKvEventListenerBase* listener);
    static bool SubscriptionExists(const detail::KvListenerSlot& slot, const IKvEventListenerBase* receiver);
    static void RemoveEverywhere(IKvEventListenerBase* listener);
};

}  // namespace Korvane::Tools::Events

#pragma once

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <vector>

#include "core/observables/KvCallback.h"

namespace kvdetail {

// An immutable list of callbacks, replaced as a whole on every change through a compare-and-swap
// loop, so adding and removing are safe from any thread and an invocation sees one consistent list.
template <class... Args>
class KvMulticast {
public:
    using Callback = KvCallback<Args...>;
    using List = std::vector<Callback>;

    KvMulticast() = default;
    KvMulticast(const KvMulticast&) = delete;
    KvMulticast& operator=(const KvMulticast&) = delete;

    // Appends `callback`; one already present is appended again and then runs twice.
    KvMulticast& operator+=(const Callback& callback) {
        std::shared_ptr<const List> current = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(current ? *current : List{});
            next->push_back(callback);
            if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next))))
                return *this;
        }
    }

    // Removes the last occurrence of `callback`; nothing changes when it is absent.
    KvMulticast& operator-=(const Callback& callback) {
        std::shared_ptr<const List> current = list_.load();
        for (;;) {
            if (!current) return *this;
            auto found = std::find(current->rbegin(), current->rend(), callback);
            if (found == current->rend()) return *this;
            std::shared_ptr<const List> next;
            if (current->size() > 1) {
                auto copy = std::make_shared<List>(*current);
                copy->erase(copy->begin() + (std::distance(found, current->rend()) - 1));
                next = std::move(copy);
            }
            if (list_.compare_exchange_weak(current, std::move(next))) return *this;
        }
    }

    std::shared_ptr<const List> Read() const { return list_.load(); }

private:
    std::atomic<std::shared_ptr<const List>> list_;
};

template <class... Args>
class KvObservableCore {
public:
    void AddListener(const KvCallback<Args...>& listener) { action += listener; }
    void RemoveListener(const KvCallback<Args...>& listener) { action -= listener; }

    // Calls the callbacks in the order they were added. Changes made meanwhile count from the next
    // invocation; a callback's exception ends this one and reaches the caller.
    void Invoke(Args... vals) const {
        std::shared_ptr<const typename KvMulticast<Args...>::List> list = action.Read();
        if (!list) return;
        for (const auto& callback : *list) callback(vals...);
    }

protected:
    KvMulticast<Args...> action;
};

}  // namespace kvdetail

// One list of callbacks taking up to five arguments. The argument-free form exposes its list as
// `action` (+= and -=); the others keep it to themselves.
template <class... Ts>
class KvObservable : public kvdetail::KvObservableCore<Ts...> {
    static_assert(sizeof...(Ts) <= 5, "observables take at most five arguments");
};

template <>
class KvObservable<> : public kvdetail::KvObservableCore<> {
public:
    using kvdetail::KvObservableCore<>::action;
};

#pragma once

#include <vector>

#include "core/observables/KvCallback.h"

// The two static notification lists of the balances, called with the new balance after it is stored.
class BaseCurrencyEventManager {
public:
    // A multicast list of callbacks taking the new balance `Amount`. It holds its callbacks without
    // owning them; a call runs on the list as it was when the call began.
    class OnCurrencyUpdate {
    public:
        using Callback = KvCallback<int>;

        void Add(Callback callback) { callbacks_.push_back(callback); }
        // Removes the last added copy, as removing a delegate does.
        void Remove(Callback callback);
        bool Empty() const { return callbacks_.empty(); }
        size_t Count() const { return callbacks_.size(); }
        void Clear() { callbacks_.clear(); }
        // A failing callback ends the call and reaches the caller.
        void operator()(int Amount) const;

    private:
        std::vector<Callback> callbacks_;
    };
};

class FishCurrencyEventManager : public BaseCurrencyEventManager {
public:
    static inline OnCurrencyUpdate OnFishCurrencyUpdate;
};

class CoinCurrencyEventManager : public BaseCurrencyEventManager {
public:
    static inline OnCurrencyUpdate OnCoinCurrencyUpdate;

    // Tells the coin counters the stored coin balance again.
    void FireCoinUpdate();
};

#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"

namespace engine::sdk {

// A callback list an SDK raises, like the event fields of a platform SDK: several handlers, called in
// the order they were added. A handler bound to an owner object is skipped and dropped once that owner
// is destroyed, so a destroyed component is never called back.
template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Token Add(Handler handler) { return Push(std::move(handler), Ref<Object>{}, false); }
    Token Add(Object& owner, Handler handler) { return Push(std::move(handler), Ref<Object>(&owner), true); }
    void Remove(Token token) {
        std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
    }
    void Clear() { handlers_.clear(); }
    size_t Count() const { return handlers_.size(); }

    // A handler added during a raise is first called on the next one; a removed one is not called again.
    void Invoke(Args... args) {
        const auto snapshot = handlers_;
        bool pruned = false;
        for (const auto& e : snapshot) {
            if (e.bound && !e.owner) {
                pruned = true;
                continue;
            }
            if (!Contains(e.token)) continue;
            e.handler(args...);
        }
        if (pruned) std::erase_if(handlers_, [](const Entry& e) { return e.bound && !e.owner; });
    }

private:
    struct Entry {
        Token token;
        Handler handler;
        Ref<Object> owner;
        bool bound;
    };

    Token Push(Handler handler, Ref<Object> owner, bool bound) {
        const Token token = ++lastToken_;
        handlers_.push_back({token, std::move(handler), std::move(owner), bound});
        return token;
    }
    bool Contains(Token token) const {
        for (const auto& e : handlers_)
            if (e.token == token) return true;
        return false;
    }

    std::vector<Entry> handlers_;
    Token lastToken_ = 0;
};

}  // namespace engine::sdk

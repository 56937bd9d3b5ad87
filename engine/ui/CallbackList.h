#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class LoadContext;

// One call wired in content: a reflected method on a component (or `SetActive` on a scene object),
// with a fixed argument or, when `dynamic`, the value the list is invoked with.
struct AuthoredCall {
    Ref<Object> target;
    std::string method;
    MethodArg argument;
    Ref<Object> argumentObject;  // when the fixed argument names an object or asset
    bool dynamic = false;
};

namespace detail {
// Reads `[{"target": {"ref": …, "component": …}, "method": …, "argument": …, "dynamic": …}]`;
// references resolve once the file is built and the method is checked then.
void ReadAuthoredCalls(const DataNode& n, std::vector<AuthoredCall>& out, LoadContext& ctx,
                       ArgKind valueKind);
void WriteAuthoredCalls(const std::vector<AuthoredCall>& calls, DataWriter w);
// Calls every authored entry whose target is alive, in order.
void InvokeAuthoredCalls(const std::vector<AuthoredCall>& calls, const MethodArg& value);

template <class... Args>
MethodArg ValueArg(const Args&... args) {
    if constexpr (sizeof...(Args) == 1) {
        using A = std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>;
        const auto& a = std::get<0>(std::tie(args...));
        if constexpr (std::is_same_v<A, bool>)
            return MethodArg(a);
        else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>)
            return MethodArg(static_cast<int>(a));
        else if constexpr (std::is_floating_point_v<A>)
            return MethodArg(static_cast<float>(a));
        else if constexpr (std::is_convertible_v<A, std::string>)
            return MethodArg(std::string(a));
        else if constexpr (std::is_pointer_v<A> && std::is_base_of_v<Object, std::remove_pointer_t<A>>) {
            return MethodArg(
                static_cast<Object*>(const_cast<std::remove_const_t<std::remove_pointer_t<A>>*>(a)));
        } else
            return MethodArg{};
    } else {
        return MethodArg{};
    }
}

template <class... Args>
constexpr ArgKind ValueKind() {
    if constexpr (sizeof...(Args) == 1) {
        using A = std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>;
        if constexpr (std::is_same_v<A, bool>)
            return ArgKind::Bool;
        else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>)
            return ArgKind::Int;
        else if constexpr (std::is_floating_point_v<A>)
            return ArgKind::Float;
        else if constexpr (std::is_convertible_v<A, std::string>)
            return ArgKind::String;
        else if constexpr (std::is_pointer_v<A>)
            return ArgKind::Object;
        else
            return ArgKind::None;
    } else {
        return ArgKind::None;
    }
}
}  // namespace detail

// A widget's callback list (a button's clicks, a slider's changes). Authored calls come from content
// and always run first, in authored order; runtime listeners added by code run after them in the
// order they were added. Runtime listeners are removed by the id `AddListener` returned, or by
// (owner, method) identity; `RemoveAllListeners` never touches the authored calls. A listener bound
// to an owner is skipped and dropped once the owner is destroyed.
template <class... Args>
class CallbackList {
public:
    using ListenerId = uint64_t;
    using Fn = std::function<void(Args...)>;

    ListenerId AddListener(Fn fn) { return Push(std::move(fn), nullptr, {}); }
    // Identity is (owner, method): the same pair can be removed later without keeping the id.
    template <class C, class R>
    ListenerId AddListener(C* owner, R (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<Object, C>, "listener owners are engine objects");
        return Push([owner, method](Args... a) { (owner->*method)(a...); }, owner, KeyOf(method));
    }
    bool RemoveListener(ListenerId id) {
        return std::erase_if(runtime_, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    template <class C, class R>
    bool RemoveListener(C* owner, R (C::*method)(Args...)) {
        const std::string key = KeyOf(method);
        const Object* o = owner;
        return std::erase_if(runtime_, [&](const Entry& e) { return e.ownerAddr == o && e.key == key; }) > 0;
    }
    void RemoveAllListeners() { runtime_.clear(); }
    size_t listenerCount() const { return runtime_.size(); }

    const std::vector<AuthoredCall>& authoredCalls() const { return authored_; }
    // For objects built in code; content fills these from the scene.
    void AddAuthoredCall(Object* target, std::string method, MethodArg argument = {}, bool dynamic = false) {
        AuthoredCall c;
        c.target = target;
        c.method = std::move(method);
        c.argument = std::move(argument);
        c.dynamic = dynamic;
        authored_.push_back(std::move(c));
    }

    // A listener added during the call first runs on the next one; one removed is not called again.
    void Invoke(Args... args) {
        detail::InvokeAuthoredCalls(authored_, detail::ValueArg(args...));
        if (runtime_.empty()) return;
        const std::vector<Entry> snapshot = runtime_;
        bool dead = false;
        for (const Entry& e : snapshot) {
            if (e.bound && !e.owner) {
                dead = true;
                continue;
            }
            if (!Contains(e.id)) continue;
            e.fn(args...);
        }
        if (dead) std::erase_if(runtime_, [](const Entry& e) { return e.bound && !e.owner; });
    }

    void ReadFrom(const DataNode& n, LoadContext& ctx) {
        detail::ReadAuthoredCalls(n, authored_, ctx, detail::ValueKind<Args...>());
    }
    void WriteTo(DataWriter w) const { detail::WriteAuthoredCalls(authored_, w); }

private:
    struct Entry {
        ListenerId id;
        Fn fn;
        Ref<Object> owner;
        const Object* ownerAddr;
        std::string key;
        bool bound;
    };

    template <class M>
    static std::string KeyOf(M method) {
        std::string key(typeid(M).name());
        char bytes[sizeof(M)];
        std::memcpy(bytes, &method, sizeof(M));
        key.append(bytes, sizeof(M));
        return key;
    }
    ListenerId Push(Fn fn, Object* owner, std::string key) {
        const ListenerId id = ++lastId_;
        runtime_.push_back({id, std::move(fn), Ref<Object>(owner), owner, std::move(key), owner != nullptr});
        return id;
    }
    bool Contains(ListenerId id) const {
        for (const Entry& e : runtime_) {
            if (e.id == id) return true;
        }
        return false;
    }

    std::vector<AuthoredCall> authored_;
    std::vector<Entry> runtime_;
    ListenerId lastId_ = 0;
};

}  // namespace engine

#pragma once

#include <cstring>
#include <type_traits>
#include <utility>

// A callable with identity: a free function, or a method bound to a target object. Two callbacks
// are equal when they call the same function on the same target, so a list can remove one again.
template <class... Args>
class KvCallback {
public:
    KvCallback() = default;

    KvCallback(void (*function)(Args...)) : invoke_(function ? &CallFunction : nullptr) { Store(function); }

    template <class C>
    KvCallback(C* target, void (C::*method)(Args...))
        : target_(target), invoke_(target && method ? &CallMethod<C, decltype(method)> : nullptr) {
        Store(method);
    }

    template <class C>
    KvCallback(const C* target, void (C::*method)(Args...) const)
        : target_(target), invoke_(target && method ? &CallMethod<const C, decltype(method)> : nullptr) {
        Store(method);
    }

    void operator()(Args... args) const {
        if (invoke_) invoke_(*this, std::forward<Args>(args)...);
    }

    explicit operator bool() const { return invoke_ != nullptr; }

    bool operator==(const KvCallback& other) const {
        return invoke_ == other.invoke_ && target_ == other.target_ &&
               std::memcmp(function_, other.function_, sizeof(function_)) == 0;
    }

private:
    using Invoker = void (*)(const KvCallback&, Args...);
    struct Probe {
        void Method();
    };
    // Room for any plain function or method pointer (two words in the common ABIs).
    static constexpr std::size_t kRoom = sizeof(void(Probe::*)());

    template <class F>
    void Store(F f) {
        static_assert(sizeof(F) <= kRoom && std::is_trivially_copyable_v<F>, "callable does not fit");
        std::memcpy(function_, &f, sizeof(F));
    }
    template <class F>
    F Load() const {
        F f;
        std::memcpy(&f, function_, sizeof(F));
        return f;
    }

    static void CallFunction(const KvCallback& self, Args... args) {
        self.Load<void (*)(Args...)>()(std::forward<Args>(args)...);
    }
    template <class C, class M>
    static void CallMethod(const KvCallback& self, Args... args) {
        C* target = static_cast<C*>(const_cast<void*>(self.target_));
        (target->*self.Load<M>())(std::forward<Args>(args)...);
    }

    const void* target_ = nullptr;
    Invoker invoke_ = nullptr;
    alignas(void*) unsigned char function_[kRoom]{};
};

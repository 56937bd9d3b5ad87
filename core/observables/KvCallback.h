#pragma once

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/object/Object.h"

// A callable with identity: a free function, or a method bound to a target object. Two callbacks
// are equal when they call the same function on the same target, so a list can remove one again.
// A target that is an engine object is held weakly, as a Ref holds it: once it is destroyed the
// callback does nothing and reads as empty (a list holding it is left as it is).
template <class... Args>
class KvCallback {
public:
    KvCallback() = default;

    KvCallback(void (*function)(Args...)) : invoke_(function ? &CallFunction : nullptr) { Store(function); }

    template <class C>
    KvCallback(C* target, void (C::*method)(Args...))
        : target_(target),
          life_(LifeOf(target)),
          invoke_(target && method ? &CallMethod<C, decltype(method)> : nullptr) {
        Store(method);
    }

    template <class C>
    KvCallback(const C* target, void (C::*method)(Args...) const)
        : target_(target),
          life_(LifeOf(target)),
          invoke_(target && method ? &CallMethod<const C, decltype(method)> : nullptr) {
        Store(method);
    }

    void operator()(Args... args) const {
        if (invoke_ && !targetDied()) invoke_(*this, std::forward<Args>(args)...);
    }

    explicit operator bool() const { return invoke_ != nullptr && !targetDied(); }
    // Was bound to an engine object that has since been destroyed.
    bool targetDied() const { return life_ && !life_->target; }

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

    template <class C>
    static std::shared_ptr<engine::ObjectControl> LifeOf(const C* target) {
        if (!target) return nullptr;
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            return static_cast<const engine::Object*>(target)->control();
        } else if constexpr (std::is_polymorphic_v<C>) {
            const auto* o = dynamic_cast<const engine::Object*>(target);
            return o ? o->control() : nullptr;
        } else {
            return nullptr;
        }
    }

    static void CallFunction(const KvCallback& self, Args... args) {
        self.Load<void (*)(Args...)>()(std::forward<Args>(args)...);
    }
    template <class C, class M>
    static void CallMethod(const KvCallback& self, Args... args) {
        C* target = static_cast<C*>(const_cast<void*>(self.target_));
        (target->*self.Load<M>())(std::forward<Args>(args)...);
    }

    // Identity only: never called through once life_ says the target died.
    const void* target_ = nullptr;
    std::shared_ptr<engine::ObjectControl> life_;
    Invoker invoke_ = nullptr;
    alignas(void*) unsigned char function_[kRoom]{};
};

#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/object/Object.h"

namespace engine {

// Weak handle to an object or to an interface an object implements. Reads as empty once the object
// is destroyed, wherever the handle lives (a static, a record, a callback owner).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : control_(other.control_), ptr_(other.ptr_) {}

    T* get() const { return control_ && control_->target ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    // Held something once, and it is now destroyed.
    bool dead() const { return control_ && !control_->target; }

    void Reset(T* p = nullptr) {
        ptr_ = p;
        if (!p) {
            control_.reset();
            return;
        }
        const Object* o;
        if constexpr (std::is_base_of_v<Object, T>) {
            o = static_cast<const Object*>(p);
        } else {
            o = dynamic_cast<const Object*>(p);
        }
        control_ = o ? o->control() : nullptr;
        if (!control_) ptr_ = nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(Addr()) == static_cast<const void*>(o.Addr());
    }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // Address of the live target as a plain object, for identity comparisons.
    const Object* Addr() const { return control_ ? control_->target : nullptr; }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<ObjectControl> control_;
    T* ptr_ = nullptr;
};

}  // namespace engine

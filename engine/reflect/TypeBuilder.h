/*
 * Builds the type tables that reading, writing and calling by name rely on. A type's Reflect
 * function receives a builder, which appends type-erased callbacks to a TypeInfo; those callbacks
 * cast the target back to T and use ReadValue, WriteValue or a member function pointer. Plain
 * structs get their table from StructInfo on first use, while components and assets are added to
 * the TypeRegistry by a static TypeRegistrar during static initialisation.
 */
#pragma once

#include <string>
#include <type_traits>

#include "engine/object/Component.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace detail {
// Gives the kind recorded for a method's parameter. Decay strips const and references first, so
// const std::string& counts as String; bool is tested before the integral types because it is one
// of them.
template <class T>
ArgKind ArgKindOf() {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return ArgKind::String;
    else return ArgKind::Object;
}

// Stores the converted argument in `out` and returns true, or returns false when the held type
// does not fit. An empty argument (monostate) becomes false, zero, an empty string or null.
// Numbers convert between int and float, but strings and numbers never convert into each other.
template <class A>
bool ConvertArg(const MethodArg& arg, std::decay_t<A>& out) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) return out = *b, true;
        if (auto* i = std::get_if<int>(&arg)) return out = *i != 0, true;
        if (std::holds_alternative<std::monostate>(arg)) return out = false, true;
        return false;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&arg)) return out = static_cast<D>(*i), true;
        // Goes through int, so the fraction is cut towards zero: 2.9 gives 2 and -2.9 gives -2.
        if (auto* f = std::get_if<float>(&arg)) return out = static_cast<D>(static_cast<int>(*f)), true;
        if (std::holds_alternative<std::monostate>(arg)) return out = static_cast<D>(0), true;
        return false;
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto* f = std::get_if<float>(&arg)) return out = static_cast<D>(*f), true;
        if (auto* i = std::get_if<int>(&arg)) return out = static_cast<D>(*i), true;
        if (std::holds_alternative<std::monostate>(arg)) return out = 0, true;
        return false;
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return out = *s, true;
        if (std::holds_alternative<std::monostate>(arg)) return out.clear(), true;
        return false;
    } else if constexpr (std::is_pointer_v<D>) {
        using P = std::remove_pointer_t<D>;
        // A null object is a valid argument. A non-null object that is not a D casts to null and
        // is refused, so the method never sees null in place of a wrong object.
        if (auto* o = std::get_if<Object*>(&arg)) return out = dynamic_cast<D>(*o), out != nullptr || *o == nullptr;
        if (std::holds_alternative<std::monostate>(arg)) return out = nullptr, true;
        (void)sizeof(P);
        return false;
    } else {
        static_assert(sizeof(D) == 0, "unsupported method argument type");
    }
}
}  // namespace detail

// Declares the reflected fields and methods of T; handed to T's Reflect function.
template <class T>
class TypeBuilder {
public:
    // Keeps a reference, so `info` must outlive the builder and stay in place while fields are
    // added.
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // C may be a base of T because &T::member has the base's member type when the member is
    // inherited.
    template <class M, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(const std::string& name, M C::*member) {
        info_.fields.push_back(FieldInfo{
            name,
            [member](void* target, const DataNode& n, LoadContext& ctx) { ReadValue(n, Self(target).*member, ctx); },
            [member](const void* target, DataWriter w) {
                // The const_cast is there only because Self takes a mutable pointer; WriteValue
                // receives the member as const.
                WriteValue(w, Self(const_cast<void*>(target)).*member);
            }});
        return *this;
    }

    // V is the getter's decayed return type, so a getter returning const std::string& is read into
    // a std::string.
    template <class G, class S>
    TypeBuilder& Property(const std::string& name, G getter, S setter) {
        using V = std::decay_t<decltype((std::declval<T&>().*getter)())>;
        info_.fields.push_back(FieldInfo{name,
                                         [setter](void* target, const DataNode& n, LoadContext& ctx) {
                                             // Reading goes into a temporary that is passed to the
                                             // setter straight away, so the value has to be
                                             // complete when ReadValue returns. A Ref to a scene
                                             // object belongs in Field, which reads into the
                                             // member itself. Struct members missing from the data
                                             // take V's defaults, not the property's current
                                             // values.
                                             V v{};
                                             ReadValue(n, v, ctx);
                                             (Self(target).*setter)(v);
                                         },
                                         [getter](const void* target, DataWriter w) {
                                             WriteValue(w, (Self(const_cast<void*>(target)).*getter)());
                                         }});
        return *this;
    }

    // Matches non-const member functions without parameters; the argument and the return value are
    // ignored. The cast from Object* compiles only when T derives from Object, so plain structs
    // cannot declare methods.
    template <class R, class C>
    TypeBuilder& Method(const std::string& name, R (C::*fn)()) {
        info_.methods.push_back(MethodInfo{name, ArgKind::None, [fn](Object* target, const MethodArg&) {
                                               (static_cast<T*>(target)->*fn)();
                                           }});
        return *this;
    }

    template <class R, class C, class A>
    TypeBuilder& Method(const std::string& name, R (C::*fn)(A)) {
        info_.methods.push_back(MethodInfo{name, detail::ArgKindOf<A>(), [fn, name](Object* target, const MethodArg& arg) {
                                               // The argument lives only for the call, so a method
                                               // taking it by reference must copy what it wants to
                                               // keep.
                                               std::decay_t<A> v{};
                                               if (!detail::ConvertArg<A>(arg, v)) {
                                                   throw std::invalid_argument("bad argument for " + name);
                                               }
                                               (static_cast<T*>(target)->*fn)(v);
                                           }});
        return *this;
    }

private:
    // Undoes the caller's conversion to void*. For a type derived from Object the pointer must
    // have been an Object*, otherwise a T*: a void* has to return to the type it came from, since
    // a base may sit at a different address than the full object.
    static T& Self(void* target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return *static_cast<T*>(static_cast<Object*>(target));
        } else {
            return *static_cast<T*>(target);
        }
    }
    TypeInfo& info_;
};

// Adds nothing to TypeBuilder; being a separate type, it lets Codec.h name it in a concept with a
// forward declaration alone.
template <class T>
class StructBuilder : public TypeBuilder<T> {
public:
    using TypeBuilder<T>::TypeBuilder;
};

namespace detail {

std::string FullTypeName(const char* spelled);
std::string ShortTypeName(const std::string& full);

// Built once per T and kept for the rest of the program, so the reference stays valid. Reflect
// only stores callbacks and does not run them, so a struct holding a vector of itself does not
// re-enter this initialiser.
template <class T>
const TypeInfo& StructInfo() {
    static const TypeInfo info = [] {
        TypeInfo i;
        i.kind = TypeKind::Struct;
        i.type = typeid(T);
        i.name = typeid(T).name();
        StructBuilder<T> b(i);
        T::Reflect(b);
        return i;
    }();
    return info;
}

template <class T>
concept HasReflect = requires(TypeBuilder<T>& b) { T::Reflect(b); };

}  // namespace detail

// Registers T (a component or asset type) with its base, from T's own .cpp.
template <class T, class Base>
struct TypeRegistrar {
    using ReflectFn = void (*)(TypeBuilder<T>&);
    // Fills in the type's identity, adds it to the registry, then declares its fields and methods
    // on the registered entry.
    TypeRegistrar(const char* spelled, ReflectFn reflect = nullptr) {
        static_assert(std::is_base_of_v<Object, T>, "registered types derive from engine::Object");
        TypeInfo info;
        info.fullName = detail::FullTypeName(spelled);
        info.name = detail::ShortTypeName(info.fullName);
        info.kind = std::is_base_of_v<Component, T> ? TypeKind::Component : TypeKind::Asset;
        info.type = typeid(T);
        // The base is recorded by type identity, not as a pointer to its TypeInfo, so nothing here
        // needs the base to be registered first. Passing T as its own Base leaves baseType unset.
        if constexpr (!std::is_same_v<T, Base>) info.baseType = typeid(Base);
        if constexpr (std::is_base_of_v<Component, T>) info.hookMask = HookMaskOf<T>();
        // Abstract types and those without a default constructor are still registered, but `make`
        // stays empty, so check it before calling.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.make = [] { return std::unique_ptr<Object>(new T()); };
        }
        // `info` is moved from here; the builder has to work on the returned entry or the fields
        // would land in the discarded local.
        TypeInfo& added = TypeRegistry::Get().Add(std::move(info));
        TypeBuilder<T> builder(added);
        // An explicit function replaces T::Reflect; the two are not combined.
        if (reflect) {
            reflect(builder);
        } else if constexpr (detail::HasReflect<T>) {
            T::Reflect(builder);
        }
    }
};

#define HC_TYPE_CAT2(a, b) a##b
#define HC_TYPE_CAT(a, b) HC_TYPE_CAT2(a, b)
// In the type's .cpp, at namespace scope. Type may be namespace-qualified; its fields come from an
// optional `static void Reflect(engine::TypeBuilder<Type>&)`.
#define HC_REGISTER_TYPE(Type, Base) \
    static const ::engine::TypeRegistrar<Type, Base> HC_TYPE_CAT(hc_type_registrar_, __LINE__){#Type};
#define HC_REGISTER_TYPE_WITH(Type, Base, ReflectFn) \
    static const ::engine::TypeRegistrar<Type, Base> HC_TYPE_CAT(hc_type_registrar_, __LINE__){#Type, ReflectFn};

}  // namespace engine

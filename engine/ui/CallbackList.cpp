/*
 * Loads, writes and invokes the calls that content wires to a callback list. Reading fills a list
 * of fixed size and defers each target lookup to the load context. That deferred step finds the
 * target and checks its method and argument kind, so bad wiring is reported during loading and not
 * at the first invocation. The deferred steps hold pointers to the entries and a reference to the
 * context, so neither may go away, nor the list be resized, before they have run.
 */
#include "engine/ui/CallbackList.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine::detail {

namespace {
// Other keys are reported as errors, so a misspelt optional key cannot go unnoticed.
const char* const kCallKeys[] = {"target", "method", "argument", "dynamic"};

const char* KindName(ArgKind k) {
    switch (k) {
        case ArgKind::None:
            return "nothing";
        case ArgKind::Bool:
            return "a bool";
        case ArgKind::Int:
            return "an int";
        case ArgKind::Float:
            return "a float";
        case ArgKind::String:
            return "a string";
        case ArgKind::Object:
            return "an object";
    }
    return "?";
}

// What the target's method takes; false when the target has no such method.
bool MethodKind(Object* target, const std::string& method, ArgKind& kind) {
    // Scene objects bypass reflection and offer only SetActive.
    if (dynamic_cast<SceneObject*>(target)) {
        kind = ArgKind::Bool;
        return method == "SetActive";
    }
    auto* c = dynamic_cast<Component*>(target);
    // Objects that are not components are looked up by their dynamic C++ type. The target must not
    // be null, since typeid would throw on it.
    const TypeInfo* type = c ? c->typeInfo() : TypeRegistry::Get().Find(std::type_index(typeid(*target)));
    const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
    if (!m) return false;
    kind = m->arg;
    return true;
}

// Checks a fixed argument. A missing one fits every method, and an int may stand for a bool, but a
// bool does not fit a number.
bool Fits(ArgKind want, const MethodArg& arg) {
    if (std::holds_alternative<std::monostate>(arg)) return true;
    switch (want) {
        case ArgKind::None:
            return false;
        case ArgKind::Bool:
            return std::holds_alternative<bool>(arg) || std::holds_alternative<int>(arg);
        case ArgKind::Int:
        case ArgKind::Float:
            return std::holds_alternative<int>(arg) || std::holds_alternative<float>(arg);
        case ArgKind::String:
            return std::holds_alternative<std::string>(arg);
        case ArgKind::Object:
            return std::holds_alternative<Object*>(arg);
    }
    return false;
}

// Checks a dynamic value by kind alone, as no value exists at load time. Looser than Fits: bools,
// ints and floats all stand in for each other.
bool FitsValue(ArgKind want, ArgKind value) {
    if (want == value) return true;
    bool numeric = value == ArgKind::Int || value == ArgKind::Float || value == ArgKind::Bool;
    return numeric && (want == ArgKind::Int || want == ArgKind::Float || want == ArgKind::Bool);
}

// Integers are tested before other numbers, so 3 stays an int while 3.5 becomes a float.
void ReadArgument(const DataNode& n, AuthoredCall& call, LoadContext& ctx) {
    if (n.IsNull()) {
        call.argument = std::monostate{};
    } else if (n.IsBool()) {
        call.argument = n.AsBool();
    } else if (n.IsInteger()) {
        call.argument = static_cast<int>(n.AsInt());
    } else if (n.IsNumber()) {
        call.argument = static_cast<float>(n.AsDouble());
    } else if (n.IsString()) {
        call.argument = n.AsString();
    } else if (n.IsObject()) {
        ReadValue(n, call.argumentObject, ctx);
        // The null pointer marks the argument as an object even if the reference ends up empty.
        // Left as monostate, it would fit any method.
        call.argument = static_cast<Object*>(nullptr);
    } else {
        n.Fail("expected a bool, number, string or reference");
    }
}

void ReadTarget(const DataNode& n, AuthoredCall& call, LoadContext& ctx, ArgKind valueKind) {
    if (!n.IsObject() || !n.Has("ref")) n.Fail("expected a target {\"ref\": path, \"component\": type}");
    std::string path = n["ref"].AsString();
    std::string component = n.Has("component") ? n["component"].AsString() : std::string();
    AuthoredCall* c = &call;
    DataNode at = n;
    // Runs after this function has returned, so the strings and node are captured by value and the
    // entry by pointer.
    ctx.Defer([&ctx, c, path, component, at, valueKind]() {
        SceneObject* obj = ctx.FindObject(path, at);
        if (component.empty()) {
            c->target = obj;
        } else {
            // Accepts any component, leaving the choice to the type name; the method check follows
            // below.
            auto any = [](Component*, void*) { return true; };
            c->target = FindComponentOn(obj, component, any, nullptr, at);
        }
        ArgKind kind = ArgKind::None;
        std::string where =
            component.empty() ? "object '" + path + "'" : "'" + component + "' on '" + path + "'";
        // The null test must come first because MethodKind dereferences the target.
        if (!c->target || !MethodKind(c->target.get(), c->method, kind)) {
            at.Fail("no method '" + c->method + "' on " + where);
        }
        if (c->dynamic) {
            if (!FitsValue(kind, valueKind)) {
                at.Fail("'" + c->method + "' takes " + KindName(kind) + " but this list passes " +
                        KindName(valueKind));
            }
        } else if (!Fits(kind, c->argumentObject ? MethodArg(c->argumentObject.get()) : c->argument)) {
            at.Fail("'" + c->method + "' takes " + KindName(kind) + ", not the authored argument");
        }
    });
}
}  // namespace

void ReadAuthoredCalls(const DataNode& n, std::vector<AuthoredCall>& out, LoadContext& ctx,
                       ArgKind valueKind) {
    if (!n.IsArray()) n.Fail("expected a list of calls");
    // Deferred references point into the list: size it once.
    out.clear();
    out.resize(n.size());
    for (size_t i = 0; i < n.size(); ++i) {
        DataNode e = n[i];
        if (!e.IsObject()) e.Fail("expected a call {\"target\", \"method\"}");
        e.ForEachMember([](const std::string& key, const DataNode& v) {
            if (std::find(std::begin(kCallKeys), std::end(kCallKeys), key) == std::end(kCallKeys)) {
                v.Fail("unknown key '" + key + "'");
            }
        });
        AuthoredCall& call = out[i];
        call.method = e["method"].AsString();
        if (e.Has("dynamic")) call.dynamic = e["dynamic"].AsBool();
        // The kind is None for lists with no parameter, with several, or with one of an
        // unsupported type, so there is no value to forward.
        if (call.dynamic && valueKind == ArgKind::None) e["dynamic"].Fail("this list passes no value");
        if (e.Has("argument")) ReadArgument(e["argument"], call, ctx);
        ReadTarget(e["target"], call, ctx, valueKind);
    }
}

void WriteAuthoredCalls(const std::vector<AuthoredCall>& calls, DataWriter w) {
    w.MakeArray();
    for (const AuthoredCall& c : calls) {
        DataWriter e = w.Append();
        e.Member("method").SetString(c.method);
        // Written only when true, since reading leaves the flag false when the key is absent.
        if (c.dynamic) e.Member("dynamic").SetBool(true);
    }
}

void InvokeAuthoredCalls(const std::vector<AuthoredCall>& calls, const MethodArg& value) {
    for (const AuthoredCall& c : calls) {
        Object* target = c.target.get();
        if (!target) continue;
        // The invoked value wins for dynamic calls, then a live argument object, then the plain
        // argument. If the argument object has been destroyed, a call read from content passes a
        // null object.
        MethodArg arg = c.dynamic ? value : c.argumentObject ? MethodArg(c.argumentObject.get()) : c.argument;
        if (auto* obj = dynamic_cast<SceneObject*>(target)) {
            // Calls added from code skip the load-time check, so the name is tested again here.
            if (c.method != "SetActive") continue;
            const bool* b = std::get_if<bool>(&arg);
            const int* i = std::get_if<int>(&arg);
            // An int counts as true when it is not zero. No argument, or one of another kind,
            // deactivates the object.
            obj->SetActive(b ? *b : i ? *i != 0 : false);
            continue;
        }
        CallMethod(target, c.method, arg);
    }
}

}  // namespace engine::detail

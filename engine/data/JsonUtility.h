#pragma once

#include <string>

#include "engine/core/Diagnostics.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

// JSON of plain records (types with a static Reflect), fields in their declared order.
struct JsonUtility {
    template <class T>
    static std::string ToJson(const T& value, bool pretty = false) {
        DataBuilder b;
        WriteValue(b.root(), value);
        return b.Dump(pretty);
    }

    // Unreadable or mistyped text leaves `out` as it was (partly filled fields aside) and returns false.
    template <class T>
    static bool FromJsonOverwrite(const std::string& text, T& out) {
        try {
            DataDocument doc = DataDocument::Parse(text, "json");
            PlainLoadContext ctx;
            T parsed = out;
            ReadLenient(doc.root(), parsed, ctx);
            out = std::move(parsed);
            return true;
        } catch (const ContentError& e) {
            ReportWarning(std::string("unreadable stored record: ") + e.what());
            return false;
        }
    }

    template <class T>
    static bool FromJson(const std::string& text, T& out) {
        T fresh{};
        if (!FromJsonOverwrite(text, fresh)) return false;
        out = std::move(fresh);
        return true;
    }

private:
    // Stored records may carry fields a newer or older build does not know: skip them.
    template <class T>
    static void ReadLenient(const DataNode& n, T& out, LoadContext& ctx) {
        if constexpr (detail::ReflectedStruct<T>) {
            if (!n.IsObject()) n.Fail("expected an object");
            const TypeInfo& info = detail::StructInfo<T>();
            for (const FieldInfo& f : info.fields) {
                if (n.Has(f.name)) f.read(&out, n[f.name], ctx);
            }
        } else {
            ReadValue(n, out, ctx);
        }
    }
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/data/JsonUtility.h"
#include "engine/reflect/TypeBuilder.h"

// Stores arrays of plain records as JSON text. The serializer writes objects, not bare arrays, so
// the array travels as the only member of one object: {"items":[...]}.
struct KvJsonHelper {
    KvJsonHelper() = delete;

    template <class T>
    struct Wrapper {
        std::vector<T> items;

        static void Reflect(engine::TypeBuilder<Wrapper>& r) { r.Field("items", &Wrapper::items); }
    };

    // Compact unless `prettyPrint`.
    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        Wrapper<T> wrapper;
        wrapper.items = array;
        return engine::JsonUtility::ToJson(wrapper, prettyPrint);
    }

    // The empty text gives an empty array. Unreadable text is logged by the serializer and also gives
    // an empty array, so a damaged stored record reads as absent instead of failing every load.
    template <class T>
    static std::vector<T> FromJson(const std::string& json) {
        if (json.empty()) return {};
        Wrapper<T> wrapper;
        if (!engine::JsonUtility::FromJson(json, wrapper)) return {};
        return std::move(wrapper.items);
    }
};

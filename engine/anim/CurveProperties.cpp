/*
 * Keeps one table from property names to the functions that read and write them on a scene object.
 * The built-in entries are made together with the table, on its first use by Register or Find, and
 * later registrations add to it or replace an entry.
 */
#include "engine/anim/CurveProperties.h"

#include <map>

#include "engine/object/SceneObject.h"

namespace engine {

namespace {

std::map<std::string, CurvePropertyAccess> BuiltIns() {
    std::map<std::string, CurvePropertyAccess> table;
    table["active"] = {CurveValueKind::Bool,
                       [](const SceneObject& o, Vector3& v) {
                           v = {o.activeSelf() ? 1.0f : 0.0f, 0, 0};
                           return true;
                       },
                       [](SceneObject& o, const Vector3& v) {
                           // Blended values can lie between 0 and 1, so half or more counts as on.
                           bool on = v.x >= 0.5f;
                           if (o.activeSelf() != on) o.SetActive(on);
                       }};
    table["localPosition"] = {CurveValueKind::Vector3,
                              [](const SceneObject& o, Vector3& v) {
                                  v = o.transform()->localPosition();
                                  return true;
                              },
                              [](SceneObject& o, const Vector3& v) {
                                  // Unchanged values are not written, so physics sees no teleport.
                                  if (o.transform()->localPosition() != v) o.transform()->SetLocalPosition(v);
                              }};
    table["localScale"] = {CurveValueKind::Vector3,
                           [](const SceneObject& o, Vector3& v) {
                               v = o.transform()->localScale();
                               return true;
                           },
                           [](SceneObject& o, const Vector3& v) {
                               if (o.transform()->localScale() != v) o.transform()->SetLocalScale(v);
                           }};
    return table;
}

// A function-local static is built on first call, so registrars in other .cpp files can run during
// static initialization in any order.
std::map<std::string, CurvePropertyAccess>& Table() {
    static std::map<std::string, CurvePropertyAccess> table = BuiltIns();
    return table;
}

}  // namespace

// A name already present has its entry overwritten in place, so pointers from Find then see the
// new functions.
void CurveProperties::Register(const std::string& property, CurvePropertyAccess access) {
    Table()[property] = std::move(access);
}

// The pointer can be kept, as animator slots do: std::map does not move its entries when others
// are added.
const CurvePropertyAccess* CurveProperties::Find(const std::string& property) {
    auto it = Table().find(property);
    return it == Table().end() ? nullptr : &it->second;
}

}  // namespace engine

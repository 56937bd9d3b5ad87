#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Project.h"

// A small house for the cat, as scene JSON: a floor on "Ground" (top at y = 0), a 30 and a 50 degree
// ramp on "Ground" rising towards +z, a climbable wall on "Default" whose face is at z = 9.8 and
// x in [-2, 2], and a shelf on "Default" hanging above the floor at x = 10 whose face is at z = 9.8.
namespace catscene {

inline std::string V(engine::Vector3 v) {
    std::ostringstream s;
    s.precision(9);
    s << "[" << v.x << ", " << v.y << ", " << v.z << "]";
    return s.str();
}

struct Ramp {
    float angle;
    engine::Vector3 center;
    engine::Quaternion rotation() const { return engine::Quaternion::Euler(-angle, 0, 0); }
    engine::Vector3 normal() const { return rotation() * engine::Vector3::up(); }
    // Middle of the top face.
    engine::Vector3 top() const { return center + normal() * 0.2f; }
};

inline const Ramp kRamp30{30.0f, {30, 4, 0}};
inline const Ramp kRamp50{50.0f, {-30, 6, 0}};
constexpr float kWallFaceZ = 9.8f;

inline std::string Box(const std::string& name, const std::string& layer, engine::Vector3 pos,
                       engine::Vector3 size, engine::Vector3 euler = {}) {
    return R"({"name": ")" + name + R"(", "layer": ")" + layer + R"(", "transform": {"position": )" + V(pos) +
           R"(, "rotation": )" + V(euler) + R"(}, "components": [{"type": "BoxCollider", "size": )" +
           V(size) + "}]}";
}

inline std::string House() {
    return Box("Floor", "Ground", {0, -0.5f, 0}, {80, 1, 80}) + "," +
           Box("Ramp30", "Ground", kRamp30.center, {8, 0.4f, 24}, {-kRamp30.angle, 0, 0}) + "," +
           Box("Ramp50", "Ground", kRamp50.center, {8, 0.4f, 24}, {-kRamp50.angle, 0, 0}) + "," +
           Box("Wall", "Default", {0, 2.9f, kWallFaceZ + 0.2f}, {4, 6, 0.4f}) + "," +
           Box("Shelf", "Default", {10, 0.75f, kWallFaceZ + 0.2f}, {2, 0.9f, 0.4f});
}

struct CatOptions {
    engine::Vector3 position{0, 0.5f, 0};
    float yaw = 0.0f;
    bool gravity = true;
    bool movement = true;
    bool climb = true;
    bool look = false;
    std::string extraComponents;  // appended to the body's list, each with a leading comma

    CatOptions& At(engine::Vector3 p) { return position = p, *this; }
    CatOptions& Facing(float y) { return yaw = y, *this; }
    CatOptions& NoGravity() { return gravity = false, *this; }
    CatOptions& NoMovement() { return movement = false, *this; }
    CatOptions& NoClimb() { return climb = false, *this; }
    CatOptions& WithLook() { return look = true, *this; }
    CatOptions& With(const std::string& components) { return extraComponents += components, *this; }
};

inline int Mask(const char* layer) {
    return 1 << engine::LayerMask::NameToLayer(layer);
}

// Body (capsule 1 high, radius 0.25, rotation frozen), ground check at the feet, camera and leg.
inline std::string Cat(const std::string& name, const CatOptions& o) {
    std::string comps = R"({"type": "RigidBody", "mass": 1, "constraints": 112, "useGravity": )" +
                        std::string(o.gravity ? "true" : "false") +
                        R"(}, {"type": "CapsuleCollider", "radius": 0.25, "height": 1})";
    if (o.movement) {
        comps += R"(, {"type": "PlayerMovement", "groundCheck": {"ref": ")" + name +
                 R"(/GroundCheck"}, "groundMask": )" + std::to_string(Mask("Ground")) + "}";
    }
    if (o.climb) {
        comps +=
            R"(, {"type": "PlayerWallClimb", "climbCheckMask": )" + std::to_string(Mask("Default")) + "}";
    }
    comps += o.extraComponents;
    std::string camera =
        R"({"name": "Camera", "transform": {"position": [0, 0.4, 0]}, "components": [{"type": "Camera"})";
    if (o.look) camera += R"(, {"type": "PlayerCameraLook"}, {"type": "PlayerCameraJump"})";
    camera += "]}";
    return R"({"name": ")" + name + R"(", "layer": "Player", "transform": {"position": )" + V(o.position) +
           R"(, "rotation": )" + V({0, o.yaw, 0}) + R"(}, "components": [)" + comps +
           R"(], "children": [{"name": "GroundCheck", "transform": {"position": [0, -0.55, 0]}}, )" + camera +
           R"(, {"name": "Leg", "layer": "CatLeg"}]})";
}

inline std::string Scene(const std::vector<std::string>& objects) {
    std::string s = R"({"objects": [)" + House();
    for (const std::string& o : objects) s += "," + o;
    return s + "]}";
}

// Where a capsule body (radius 0.25, 1 high) hovers `gap` above a surface of normal angle `angle`
// whose point below it is `surface`.
inline engine::Vector3 HoverAbove(engine::Vector3 surface, float angleDeg, float gap) {
    const float c = std::cos(angleDeg * engine::Mathf::Deg2Rad);
    return surface + engine::Vector3{0, (0.25f + gap) / c + 0.25f, 0};
}

// A reflected field of a component, read back as a number.
inline double NumberField(engine::Component* c, const std::string& field) {
    const engine::FieldInfo* f = c->typeInfo()->FindField(field);
    if (!f) return engine::Mathf::Infinity;
    engine::DataBuilder b;
    f->write(static_cast<engine::Object*>(c), b.root());
    return engine::DataDocument::Parse(b.Dump(), field).root().AsDouble();
}

}  // namespace catscene

#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and its weak handles; the target is cleared when the object dies.
struct ObjectControl {
    Object* target = nullptr;
};

// Base of everything that can be destroyed: scene objects, components and data assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // False once destroyed; handles read empty from then on.
    bool alive() const { return control_->target != nullptr; }
    const std::shared_ptr<ObjectControl>& control() const { return control_; }

protected:
    // Cuts every handle before teardown hooks run in derived destructors.
    void MarkDead() { control_->target = nullptr; }

private:
    uint64_t id_;
    std::string name_;
    std::shared_ptr<ObjectControl> control_;
};

}  // namespace engine

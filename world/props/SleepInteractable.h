#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "world/props/Interactable.h"

namespace engine {
class Image;
}
class GameManager;

// A prop that ends the cat's time in the house: using it fills a ring over the prop, and a full ring
// puts the cat to sleep through the knock-out record, which then loads `SceneToLoad()`.
class SleepInteractable : public Interactable {
public:
    static void Reflect(engine::TypeBuilder<SleepInteractable>& r);

    void OnStart() override;
    void OnInteract() override;

    engine::Ref<engine::Image> fillerImage;
    float fillDuration = 1.5f;
    engine::Ease fillEase = engine::Ease::OutQuad;

    std::string FillEaseName() const { return std::string(engine::EaseName(fillEase)); }
    void SetFillEaseName(std::string name);

    static GameManager* Manager();

protected:
    SleepInteractable() = default;
    virtual std::string SceneToLoad() const = 0;

private:
    void SetFill(float value);
    engine::TweenHandle _tween;
};

// The closet: the cat goes to the dress-up scene.
class DressUpCloset : public SleepInteractable {
public:
    static void Reflect(engine::TypeBuilder<DressUpCloset>& r);

protected:
    std::string SceneToLoad() const override;
};

// The bed: the cat sleeps and the house starts again.
class Sleepable : public SleepInteractable {
public:
    static void Reflect(engine::TypeBuilder<Sleepable>& r);

protected:
    std::string SceneToLoad() const override;
};

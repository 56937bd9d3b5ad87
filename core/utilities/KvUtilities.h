#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/time/Routine.h"

namespace engine {
class NavMeshAgent;
class ParticleSystem;
class Template;
class Transform;
}  // namespace engine

// Stateless helpers shared by every subsystem. The only state is the two caches of wait objects.
class KvUtilities {
public:
    KvUtilities() = delete;

    // The names double as the platform toast class's constants, so they must stay as they are.
    enum class ToastLength { LENGTH_SHORT = 0, LENGTH_LONG = 1 };

    // Waits and navigation.
    static const engine::WaitSeconds& GetWaitForSeconds(float waitTime);
    static const engine::WaitSecondsRealtime& GetWaitForSecondsRealtime(float waitTime);
    // (forward, sideways) of the agent's heading in the transform's frame; (0, 0) when standing.
    static std::pair<float, float> GetSpeedAndTurnOfAgent(const engine::Transform& transform,
                                                          const engine::NavMeshAgent& agent);
    // A navigation-mesh point near a random offset in the box, or the transform's position.
    static engine::Vector3 GetRandomNavMeshPositionCube(const engine::Transform& transform,
                                                        engine::Vector3 rangeHalfExtents);
    static engine::Vector3 GetRandomNavMeshPositionSphere(const engine::Transform& transform, float range);

    // Effects: the slot keeps the copy, so it is made once and then moved and replayed.
    static void PlayEffectAt(const engine::Template* effectTemplate,
                             engine::Ref<engine::ParticleSystem>& effect, engine::Vector3 pos);
    static void PlayEffect(const engine::Template* effectTemplate,
                           engine::Ref<engine::ParticleSystem>& effect, engine::Transform* container);

    // Text and numbers.
    static std::string ToTimerString(float value);
    // 1.5K for 1500; int, float and double only.
    template <class T>
    static std::string ConvertNumberToShorthand(T number) {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, double>) {
            return ShorthandOf(static_cast<double>(number));
        } else {
            throw std::invalid_argument("Unsupported number type.");
        }
    }
    static double ConvertAdRevenueToECPM(double adRevenueInUsd) { return adRevenueInUsd * 1000.0; }
    static bool ContainSpaces(const std::string& str);
    static bool ContainLetters(const std::string& str);
    static bool ContainOnlyLetters(const std::string& str);
    static bool StartsWithLetter(const std::string& str);
    static std::string ExtractLetters(const std::string& input);
    static bool IsNullOrEmpty(const std::string* str) { return str == nullptr || str->empty(); }
    static bool IsNullOrEmpty(const std::string& str) { return str.empty(); }
    static bool PointsFilter(float requiredPoints, int actualPoints) {
        return static_cast<float>(actualPoints) >= requiredPoints;
    }

    // Geometry and randomness.
    static float WrapAngle(float angle);
    static engine::Vector3 WrapEulerAngles(engine::Vector3 eulerAngles);
    // A value of [min, max) not yet in `list`, appended to it; a full list starts over.
    static int UniqueRandomInt(std::vector<int>& list, int min, int max);
    // Quartic curve from positions[0] to positions[3]; fewer than four positions throw out_of_range.
    static engine::Vector3 CalculateBezierPoint(std::span<const engine::Vector3> positions, float t);

    // Scene objects and components.
    static std::vector<engine::SceneObject*> TagFilter(const std::vector<engine::SceneObject*>& objects,
                                                       const std::string& tag);
    // Sorts `objects` in place, nearest first, and returns a copy of the result.
    static std::vector<engine::SceneObject*> SortByDistance(std::vector<engine::SceneObject*>& objects,
                                                            const engine::Transform& referencePoint);
    // `comparison` answers like a three-way compare: negative, zero or positive. Not stable.
    template <class T, class Comparison>
    static void Sort(std::vector<T>& list, Comparison comparison) {
        std::sort(list.begin(), list.end(), [&](const T& a, const T& b) { return comparison(a, b) < 0; });
    }
    template <class T, class Comparison>
    static void Sort(std::span<T> list, Comparison comparison) {
        std::vector<T> temp(list.begin(), list.end());
        Sort(temp, comparison);
        std::copy(temp.begin(), temp.end(), list.begin());
    }

    // The T on the object itself, else on an active child (depth first), else on a parent.
    template <class T>
    static T* TryGetComponent(const engine::Transform* transform) {
        if (!transform) return nullptr;
        const engine::SceneObject* obj = transform->gameObject();
        if (!obj) return nullptr;
        if (T* own = obj->GetComponent<T>()) return own;
        if (T* child = obj->GetComponentInChildren<T>()) return child;
        return obj->GetComponentInParent<T>();
    }
    template <class T>
    static bool TryGetComponent(const engine::Transform* hitTransform, T*& component) {
        component = TryGetComponent<T>(hitTransform);
        return component != nullptr;
    }
    template <class T>
    static bool TryGetComponent(const engine::Transform* hitTransform, engine::Ref<T>& component) {
        component = TryGetComponent<T>(hitTransform);
        return static_cast<bool>(component);
    }

    // Materials and property blocks, by the shader ids of KvConstants.
    static std::string GetBaseTexture(const engine::Material& mat);
    static std::string GetEmissionTexture(const engine::Material& mat);
    static engine::Color GetBaseColor(const engine::Material& mat);
    static engine::Color GetEmissionColor(const engine::Material& mat);
    static float GetEmissionIntensity(const engine::Material& mat);
    static bool IsEmissionEnabled(const engine::Material& mat);
    static bool IsEmissionEnabled(const engine::MaterialPropertyBlock& matPropBlock);
    static void SetBaseTexture(engine::MaterialPropertyBlock& matPropBlock, const std::string& tex);
    static void SetEmissionTexture(engine::MaterialPropertyBlock& matPropBlock, const std::string& tex);
    static void SetBaseColor(engine::MaterialPropertyBlock& matPropBlock, engine::Color clr);
    static void SetEmissionColor(engine::MaterialPropertyBlock& matPropBlock, engine::Color clr);
    static void EnableEmission(engine::MaterialPropertyBlock& matPropBlock);
    static void DisableEmission(engine::MaterialPropertyBlock& matPropBlock);

    // Platform.
    static void ShowToast(const std::string& message, ToastLength toastLength);

private:
    static std::string ShorthandOf(double x);

    static std::map<float, engine::WaitSeconds> _waitForSecDic;
    static std::map<float, engine::WaitSecondsRealtime> _waitForSecRealtimeDic;
};

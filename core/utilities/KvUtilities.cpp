/*
 * Gathers static helpers for cached wait objects, random points on the navigation mesh, effect
 * playback, text, angles, curves, object lists and material properties. The helpers mostly stand
 * alone: the state kept here between calls is the two wait caches, while effect handles and drawn
 * numbers belong to the caller and are updated through reference parameters. File-local functions
 * carry the shared steps, with CacheKey in front of both caches, SampleNear behind both mesh
 * searches and EffectOrDiscard behind both effect players.
 */
#include "core/utilities/KvUtilities.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/constants/KvConstants.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

using engine::Color;
using engine::Vector3;
using Ids = KvConstants::MaterialConstants::ShaderIds;

// std::map keeps its nodes in place, so references already handed out stay valid while further
// wait times are added.
std::map<float, engine::WaitSeconds> KvUtilities::_waitForSecDic;
std::map<float, engine::WaitSecondsRealtime> KvUtilities::_waitForSecRealtimeDic;

namespace {

constexpr int kNavMeshTries = 30;
constexpr float kNavMeshSampleDistance = 2.0f;

// NaN would break the caches' ordering; it waits no time at all.
float CacheKey(float waitTime) {
    return std::isnan(waitTime) ? 0.0f : waitTime;
}

// Fixed ASCII ranges, independent of the locale: digits, accented letters and the bytes of
// multi-byte UTF-8 characters do not count.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// At least two digits, the sign in front: -1 gives "-01".
std::string TwoDigits(long long n) {
    // Negated as unsigned, which is defined for every n.
    const unsigned long long magnitude =
        n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    // Room for the sign, the up to 20 digits of a 64-bit value and the terminator.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%02llu", n < 0 ? "-" : "", magnitude);
    return buf;
}

// Timers print up to this many seconds either way; past it (infinities too) they print the bound.
constexpr double kTimerLimitSeconds = 1e9;

// Looks on the copy itself first and then among its children, so a template may carry its effect
// on a nested object.
engine::ParticleSystem* EffectOf(engine::SceneObject* copy) {
    if (!copy) return nullptr;
    if (auto* own = copy->GetComponent<engine::ParticleSystem>()) return own;
    return copy->GetComponentInChildren<engine::ParticleSystem>(true);
}

// The copy is no effect: it must not stay behind, one per call.
engine::ParticleSystem* EffectOrDiscard(engine::SceneObject* copy) {
    engine::ParticleSystem* effect = EffectOf(copy);
    if (copy && !effect) engine::DestroyImmediate(copy);
    return effect;
}

// Returns the first random probe that finds the mesh within the sample distance, after at most
// kNavMeshTries attempts. When all of them miss, the result is the transform's own position, which
// is not checked against the mesh. `arg` must point to the type that `offset` casts it to.
Vector3 SampleNear(const engine::Transform& transform, Vector3 (*offset)(const void*), const void* arg) {
    for (int i = 0; i < kNavMeshTries; ++i) {
        engine::NavMeshHit hit;
        const Vector3 probe = transform.position() + offset(arg);
        if (engine::NavMesh::SamplePosition(probe, hit, kNavMeshSampleDistance, engine::NavMesh::AllAreas)) {
            return hit.position;
        }
    }
    return transform.position();
}

}  // namespace

// Creates the wait object on first use and returns the cached one afterwards. Keys are compared
// exactly, so two slightly different times get separate entries, and NaN shares the entry for 0.
const engine::WaitSeconds& KvUtilities::GetWaitForSeconds(float waitTime) {
    const float key = CacheKey(waitTime);
    auto it = _waitForSecDic.find(key);
    if (it == _waitForSecDic.end()) it = _waitForSecDic.emplace(key, engine::WaitSeconds{key}).first;
    return it->second;
}

const engine::WaitSecondsRealtime& KvUtilities::GetWaitForSecondsRealtime(float waitTime) {
    const float key = CacheKey(waitTime);
    auto it = _waitForSecRealtimeDic.find(key);
    if (it == _waitForSecRealtimeDic.end()) {
        it = _waitForSecRealtimeDic.emplace(key, engine::WaitSecondsRealtime{key}).first;
    }
    return it->second;
}

std::pair<float, float> KvUtilities::GetSpeedAndTurnOfAgent(const engine::Transform& transform,
                                                            const engine::NavMeshAgent& agent) {
    Vector3 local = transform.InverseTransformDirection(agent.velocity());
    const float length = local.magnitude();
    // Only the direction survives the division: a local velocity of (3, 0, 4) has length 5 and
    // gives {0.8, 0.6}. Below the threshold the result is {0, 0}, which avoids dividing by a
    // length near zero.
    local = length > 1e-5f ? local / length : Vector3::zero();
    return {local.z, local.x};
}

Vector3 KvUtilities::GetRandomNavMeshPositionCube(const engine::Transform& transform,
                                                  Vector3 rangeHalfExtents) {
    // Captures nothing, so it converts to the plain function pointer SampleNear takes; the range
    // travels through `arg` and outlives the call. Half extents reach both ways, so h.x = 5 covers
    // -5 to 5.
    auto offset = [](const void* arg) {
        const Vector3 h = *static_cast<const Vector3*>(arg);
        const float x = engine::Random::Range(-h.x, h.x);
        const float y = engine::Random::Range(-h.y, h.y);
        const float z = engine::Random::Range(-h.z, h.z);
        return Vector3{x, y, z};
    };
    return SampleNear(transform, offset, &rangeHalfExtents);
}

Vector3 KvUtilities::GetRandomNavMeshPositionSphere(const engine::Transform& transform, float range) {
    auto offset = [](const void* arg) {
        return engine::Random::insideUnitSphere() * *static_cast<const float*>(arg);
    };
    return SampleNear(transform, offset, &range);
}

void KvUtilities::PlayEffectAt(const engine::Template* effectTemplate,
                               engine::Ref<engine::ParticleSystem>& effect, Vector3 pos) {
    if (!effectTemplate) return;
    // The caller's Ref decides between reuse and creation: a live effect is moved and replayed,
    // while an empty or destroyed one is replaced by a new copy. One Ref therefore stands for one
    // effect, and a second call moves it even while it is playing.
    if (effect) {
        effect->transform()->SetPosition(pos);
    } else {
        effect = EffectOrDiscard(engine::Instantiate(effectTemplate, pos, engine::Quaternion::identity()));
        if (!effect) return;
    }
    effect->Play();
}

void KvUtilities::PlayEffect(const engine::Template* effectTemplate,
                             engine::Ref<engine::ParticleSystem>& effect, engine::Transform* container) {
    if (!effectTemplate) return;
    // `container` matters only when a copy is made; a later call with another container replays
    // the existing effect where it is.
    if (!effect) {
        effect = EffectOrDiscard(engine::Instantiate(effectTemplate, container, false));
        if (!effect) return;
    }
    engine::SceneObject* obj = effect->gameObject();
    // A reused effect's object may have been switched off since the last call, so it is switched
    // on before playing.
    if (!obj->activeSelf()) obj->SetActive(true);
    effect->Play();
}

std::string KvUtilities::ToTimerString(float value) {
    if (std::isnan(value)) return TwoDigits(0) + ":" + TwoDigits(0);
    // Bounding comes before the casts because converting an infinity to an integer is undefined.
    // NaN has to leave earlier, since std::clamp would pass it through. For example, 125.7 splits
    // into 2 minutes and a remainder of 5.7, printed as "02:05".
    const double clamped = std::clamp(static_cast<double>(value), -kTimerLimitSeconds, kTimerLimitSeconds);
    const auto minutes = static_cast<long long>(std::floor(clamped / 60.0));
    const auto seconds = static_cast<long long>(std::floor(std::fmod(clamped, 60.0)));
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string KvUtilities::ShorthandOf(double x) {
    static constexpr std::array<const char*, 12> kSuffixes{"",   "K", "M",  "B", "T", "Q",
                                                           "Qt", "S", "St", "O", "N", "D"};
    size_t index = 0;
    // Each division by 1000 moves one suffix on: 1234567 becomes 1.234567 after two steps and
    // prints as "1.23M". The loop stops at the last suffix, so larger values keep growing in front
    // of it, and 1e37 prints as "10000D".
    while (x >= 1000.0 && index < kSuffixes.size() - 1) {
        x /= 1000.0;
        ++index;
    }
    // nearbyint rounds half to even under the default rounding mode.
    const double rounded = std::nearbyint(x * 100.0) / 100.0;
    char buf[64];
    // %g drops trailing zeros, so 1500 prints as "1.5K" and not "1.50K".
    std::snprintf(buf, sizeof buf, "%.15g", rounded);
    return std::string(buf) + kSuffixes[index];
}

bool KvUtilities::ContainSpaces(const std::string& str) {
    // std::isspace is defined only for unsigned char values and EOF, so a negative char must be
    // converted first.
    return std::any_of(str.begin(), str.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

bool KvUtilities::ContainLetters(const std::string& str) {
    return std::any_of(str.begin(), str.end(), IsAsciiLetter);
}

bool KvUtilities::ContainOnlyLetters(const std::string& str) {
    // std::all_of is true for an empty range, so the empty string has to be ruled out separately.
    return !str.empty() && std::all_of(str.begin(), str.end(), IsAsciiLetter);
}

bool KvUtilities::StartsWithLetter(const std::string& str) {
    return !str.empty() && IsAsciiLetter(str.front());
}

std::string KvUtilities::ExtractLetters(const std::string& input) {
    std::string out;
    std::copy_if(input.begin(), input.end(), std::back_inserter(out), IsAsciiLetter);
    return out;
}

// For angles of 0 and above the result lies in (-180, 180]: 630 leaves 270 and becomes -90, while
// 180 stays as it is.
float KvUtilities::WrapAngle(float angle) {
    const float r = std::fmod(angle, 360.0f);
    return r > 180.0f ? r - 360.0f : r;
}

Vector3 KvUtilities::WrapEulerAngles(Vector3 eulerAngles) {
    return {WrapAngle(eulerAngles.x), WrapAngle(eulerAngles.y), WrapAngle(eulerAngles.z)};
}

// `list` is the caller's memory of past draws, so pass the same list with the same range each
// time. The restart test counts `max` as excluded: for 3 and 6 there are three values, and the
// fourth call clears the list before drawing.
int KvUtilities::UniqueRandomInt(std::vector<int>& list, int min, int max) {
    // Once every value has been drawn the sequence starts over; this also keeps the draw finite.
    if (static_cast<long long>(list.size()) >= static_cast<long long>(max) - min) list.clear();
    int value;
    // Redraws until the value is new, which takes longer as the list fills: with 9 of 10 values
    // used, about ten draws on average.
    do {
        value = engine::Random::Range(min, max);
    } while (std::find(list.begin(), list.end(), value) != list.end());
    list.push_back(value);
    return value;
}

// Throws for fewer than four positions and ignores any beyond the fourth. `t` is clamped to 0..1,
// so the curve starts exactly at the first position and ends at the fourth.
Vector3 KvUtilities::CalculateBezierPoint(std::span<const Vector3> positions, float t) {
    if (positions.size() < 4) throw std::out_of_range("CalculateBezierPoint needs four positions");
    t = engine::Mathf::Clamp01(t);
    const Vector3 p0 = positions[0], p1 = positions[1], p2 = positions[2], p3 = positions[3];
    std::array<Vector3, 5> c{p0, p0 + (p1 - p0) * (2.0f / 3.0f), (p1 + p2) * 0.5f,
                             p2 - (p3 - p2) * (2.0f / 3.0f), p3};
    // Repeated interpolation between neighbours shrinks five points to four, then three, two and
    // one. Working in place is possible because c[i + 1] still holds the previous level's value
    // when c[i] is overwritten.
    for (size_t level = c.size() - 1; level > 0; --level) {
        for (size_t i = 0; i < level; ++i) c[i] = Vector3::LerpUnclamped(c[i], c[i + 1], t);
    }
    return c[0];
}

std::vector<engine::SceneObject*> KvUtilities::TagFilter(const std::vector<engine::SceneObject*>& objects,
                                                         const std::string& tag) {
    std::vector<engine::SceneObject*> out;
    for (engine::SceneObject* obj : objects) {
        if (!obj || !obj->CompareTag(tag)) continue;
        // Keeps the first occurrence of each object, so the result has no duplicates and follows
        // the input order.
        if (std::find(out.begin(), out.end(), obj) == out.end()) out.push_back(obj);
    }
    return out;
}

std::vector<engine::SceneObject*> KvUtilities::SortByDistance(std::vector<engine::SceneObject*>& objects,
                                                              const engine::Transform& referencePoint) {
    const Vector3 origin = referencePoint.position();
    // A missing object sorts last instead of being dereferenced.
    auto distance = [origin](const engine::SceneObject* o) {
        return o ? Vector3::Distance(origin, o->transform()->position()) : engine::Mathf::Infinity;
    };
    // Gives a three-way result of -1, 0 or 1, not the bool that std::sort takes. Two missing
    // objects are both at infinity and compare as equal.
    auto compareDistance = [&](const engine::SceneObject* a, const engine::SceneObject* b) {
        const float da = distance(a), db = distance(b);
        return da < db ? -1 : (da > db ? 1 : 0);
    };
    Sort(objects, compareDistance);
    // The caller's list is now sorted itself; the returned vector is a separate copy of it.
    return objects;
}

std::string KvUtilities::GetBaseTexture(const engine::Material& mat) {
    std::string tex = mat.properties.GetTexture(Ids::BaseMap);
    // The texture property takes precedence; the material's own texture field serves only when
    // that property is empty.
    return tex.empty() ? mat.texture : tex;
}

std::string KvUtilities::GetEmissionTexture(const engine::Material& mat) {
    return mat.properties.GetTexture(Ids::EmissionMap);
}

Color KvUtilities::GetBaseColor(const engine::Material& mat) {
    return mat.GetColor(engine::Shader::NameOf(Ids::BaseColor));
}

Color KvUtilities::GetEmissionColor(const engine::Material& mat) {
    return mat.GetColor(engine::Shader::NameOf(Ids::EmissionColor));
}

float KvUtilities::GetEmissionIntensity(const engine::Material& mat) {
    const Color c = GetEmissionColor(mat);
    // The strongest colour channel counts and alpha is ignored: (0.5, 2, 1) gives 2.
    return std::max({c.r, c.g, c.b});
}

// Materials carry their keywords as float properties of the keyword's name.
bool KvUtilities::IsEmissionEnabled(const engine::Material& mat) {
    return mat.properties.GetFloat(KvConstants::MaterialConstants::Keywords::Emission) != 0.0f;
}

// Reads the flag that EnableEmission and DisableEmission write into a block, a different property
// from the keyword checked on a material, so the two overloads can disagree.
bool KvUtilities::IsEmissionEnabled(const engine::MaterialPropertyBlock& matPropBlock) {
    return matPropBlock.GetFloat(Ids::EmissionEnabled) != 0.0f;
}

// Like the setters below, this changes only the block passed in; applying the block to a renderer
// is left to the caller.
void KvUtilities::SetBaseTexture(engine::MaterialPropertyBlock& matPropBlock, const std::string& tex) {
    matPropBlock.SetTexture(Ids::BaseMap, tex);
}

void KvUtilities::SetEmissionTexture(engine::MaterialPropertyBlock& matPropBlock, const std::string& tex) {
    matPropBlock.SetTexture(Ids::EmissionMap, tex);
}

void KvUtilities::SetBaseColor(engine::MaterialPropertyBlock& matPropBlock, Color clr) {
    matPropBlock.SetColor(Ids::BaseColor, clr);
}

void KvUtilities::SetEmissionColor(engine::MaterialPropertyBlock& matPropBlock, Color clr) {
    matPropBlock.SetColor(Ids::EmissionColor, clr);
}

void KvUtilities::EnableEmission(engine::MaterialPropertyBlock& matPropBlock) {
    matPropBlock.SetFloat(Ids::EmissionEnabled, 1.0f);
}

void KvUtilities::DisableEmission(engine::MaterialPropertyBlock& matPropBlock) {
    // Stores an explicit 0 and leaves the block's emission texture and colour as they are, so
    // enabling again brings them back.
    matPropBlock.SetFloat(Ids::EmissionEnabled, 0.0f);
}

void KvUtilities::ShowToast(const std::string& message, ToastLength toastLength) {
    // Any length other than LENGTH_LONG is shown as a short toast.
    engine::Platform::ShowToast(message, toastLength == ToastLength::LENGTH_LONG
                                             ? engine::ToastDuration::Long
                                             : engine::ToastDuration::Short);
}

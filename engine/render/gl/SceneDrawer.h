#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/AmbientLight.h"
#include "engine/render/gl/GlMesh.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {
class Camera;
class Outline;
class Renderer;
}  // namespace engine

namespace engine::gl {

class QuadBatch;
class TextureCache;

// Draws the 3D part of a frame: every enabled base camera by depth, each followed by the overlay
// cameras of its stack, with the mesh renderers and skinned meshes, the light, outlines and particles its
// mask shows.
class SceneDrawer {
public:
    // Called once per view after the scene, for world-space UI.
    using ViewHook = std::function<void(const glm::mat4& viewProjection, int cullingMask)>;

    SceneDrawer(QuadBatch& quads, TextureCache& textures);
    ~SceneDrawer();

    void Draw(int width, int height, const ViewHook& afterScene);
    int drawCalls() const { return drawCalls_; }
    // The clear colour used when no camera is enabled.
    static constexpr Color kNoCamera{0.08f, 0.08f, 0.09f, 1.0f};

private:
    struct Item {
        const GlMesh* mesh;
        glm::mat4 model;
        glm::mat3 normalMatrix;
        Color color;
        float emission;
        unsigned texture;
        float textureScale;
        int layer;
        bool twoSided;
        bool mirrored;
        bool outlined;
        bool castShadows;
        Color outlineColor;
        float outlineWidth;
        float depth;  // for sorting transparent items per view
    };
    struct Lighting {
        glm::vec3 direction{0.3f, -1.0f, 0.5f};
        glm::vec3 color{kSunShare, kSunShare, kSunShare};
        glm::vec3 ambientSky{AmbientLight::kDefaultSky.r, AmbientLight::kDefaultSky.g,
                             AmbientLight::kDefaultSky.b};
        glm::vec3 ambientGround{AmbientLight::kDefaultGround.r, AmbientLight::kDefaultGround.g,
                                AmbientLight::kDefaultGround.b};
    };
    // Of a white sun of intensity 1: with the default sky light an upward face in full sun
    // reaches white and does not clip.
    static constexpr float kSunShare = 0.5f;

    const GlMesh& Mesh(const std::string& name);
    // The depth of the shadow casters seen from the sun, over a square round the view's camera.
    void DrawShadowMap();
    void Collect();
    void AddItem(const Renderer& r, const std::string& mesh, const glm::mat4& model, const Outline* outline);
    void CollectLight();
    void CollectAmbient();
    void DrawView(const Camera& camera, const Camera& base, int width, int height, bool clearColor,
                  const ViewHook& afterScene);
    void DrawItems(const glm::mat4& viewProjection, const std::vector<const Item*>& items);
    void DrawOutlines(const glm::mat4& viewProjection, const std::vector<const Item*>& items,
                      glm::vec2 viewport);
    void DrawParticles(const Camera& camera, const glm::mat4& viewProjection, int mask);

    QuadBatch& quads_;
    TextureCache& textures_;
    GlProgram lit_;
    GlProgram outline_;
    GlProgram depth_;
    // The sun's depth map: kShadowSize texels square over kShadowReach metres each way round the camera.
    static constexpr int kShadowSize = 1024;
    static constexpr float kShadowReach = 14.0f;
    // Two maps drawn in turn: a frame samples the map finished on an earlier frame while it draws the
    // other, so it never waits for its own depth pass (Mesa's software renderer otherwise stalls on
    // it); shadows are a frame late. Redrawn only when a caster or the sun's view moved, and then at
    // most every other frame while only casters move.
    GLuint shadowFbo_[2] = {0, 0}, shadowMap_[2] = {0, 0};
    int shadowCurrent_ = 0;  // the map drawn last
    int shadowShown_ = 0;    // the map this frame samples: the one finished before this frame's, if any
    bool shadowDrawn_[2] = {false, false};
    glm::mat4 shadowMatrix_[2] = {glm::mat4(1.0f), glm::mat4(1.0f)};
    std::vector<float> shadowSignature_;
    bool shadowsReady_ = false;
    bool shadowFresh_ = false;  // drawn on the last frame
    glm::mat4 lightViewProjection_{1.0f};
    std::map<std::string, std::unique_ptr<GlMesh>> meshes_;
    std::vector<Item> items_;
    Lighting light_;
    int drawCalls_ = 0;
};

}  // namespace engine::gl

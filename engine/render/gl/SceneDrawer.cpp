/*
 * Turns the scene's renderers, light, outlines and particles into GL draw calls. Once per frame
 * Draw gathers renderers into items_ and the sun and ambient light into light_, refreshes a shadow
 * map from both, then runs DrawView for each base camera and its stacked overlays. That order
 * matters, because the shadow pass and the views take what they draw from those two members.
 * Within a view the steps run from opaque items to the caller's hook and lean on GL state set by
 * earlier steps. Meshes are built on first use and kept by name.
 */
#include "engine/render/gl/SceneDrawer.h"

#include <algorithm>
#include <cstdint>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/anim/SkinnedMesh.h"
#include "engine/data/DataNode.h"
#include "engine/log/Log.h"
#include "engine/model/ModelLibrary.h"
#include "engine/object/Objects.h"
#include "engine/render/AmbientLight.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlMath.h"
#include "engine/render/gl/QuadBatch.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextureCache.h"

namespace engine::gl {

namespace {

// A layer outside 0 to 31 is in no mask. The cast to unsigned keeps the shift well defined for bit
// 31; mask 5 shows layers 0 and 2.
bool InMask(int mask, int layer) {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer) & 1u;
}

// Scales the viewport's fractions to pixels, so x 0.5 and width 0.5 of 1280 give 640 and 640. The
// scissor confines glClear, which ignores the viewport, and the write masks are opened because
// glClear obeys them. Overlays pass color false to keep the picture beneath while starting with
// fresh depth and stencil.
void ClearViewport(const Camera& base, int width, int height, bool color, Color background) {
    const Rect& v = base.viewport;
    auto x = static_cast<GLint>(v.x * static_cast<float>(width));
    auto y = static_cast<GLint>(v.y * static_cast<float>(height));
    auto w = std::max(1, static_cast<GLsizei>(v.width * static_cast<float>(width)));
    auto h = std::max(1, static_cast<GLsizei>(v.height * static_cast<float>(height)));
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    if (color) glClearColor(background.r, background.g, background.b, 1.0f);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

// quads and textures are held by reference and must outlive this object. The shadow maps are not
// made here but on the first shadow pass.
SceneDrawer::SceneDrawer(QuadBatch& quads, TextureCache& textures)
    : quads_(quads),
      textures_(textures),
      lit_("lit", shaders::kLitVertex, shaders::kLitFragment),
      outline_("outline", shaders::kOutlineVertex, shaders::kFlatFragment),
      depth_("depth", shaders::kDepthVertex, shaders::kDepthFragment) {}

// Both names of a pair are generated together, so testing the first covers both; they stay zero if
// no shadow pass ever ran.
SceneDrawer::~SceneDrawer() {
    if (shadowFbo_[0]) glDeleteFramebuffers(2, shadowFbo_);
    if (shadowMap_[0]) glDeleteTextures(2, shadowMap_);
}

namespace {
MeshData FromModel(const ModelMesh& m) {
    MeshData data;
    data.vertices.reserve(m.vertices.size());
    for (const ModelVertex& v : m.vertices) {
        data.vertices.push_back({{v.position[0], v.position[1], v.position[2]},
                                 {v.normal[0], v.normal[1], v.normal[2]},
                                 {v.uv[0], v.uv[1]},
                                 {v.color[0], v.color[1], v.color[2], v.color[3]}});
    }
    data.indices = m.indices;
    return data;
}
}  // namespace

// Items keep pointers to what this returns. They stay good because each mesh sits behind its own
// unique_ptr and the cache drops none before the drawer is destroyed.
const GlMesh& SceneDrawer::Mesh(const std::string& name) {
    auto found = meshes_.find(name);
    if (found != meshes_.end()) return *found->second;
    auto& slot = meshes_[name];
    if (models::IsFileRef(name)) {
        // Content was checked when it loaded; a name set from code that names no readable file is
        // reported once and drawn as the box, like an unknown primitive.
        try {
            slot = std::make_unique<GlMesh>(FromModel(models::Mesh(name)));
        } catch (const ContentError& e) {
            Log::Error(e.what());
        }
    }
    // Reached with an empty slot by primitives and by model files that failed to load. The result
    // is cached under the requested name, so a bad file is not tried again each frame.
    if (!slot) slot = std::make_unique<GlMesh>(BuildPrimitive(IsKnownPrimitive(name) ? name : "Box"));
    return *slot;
}

// Needs items_ and light_ filled for this frame. Leaves shadowsReady_ false when there is no
// camera to centre on; otherwise picks the map to sample in shadowShown_ and redraws the other one
// if the scene's signature changed.
void SceneDrawer::DrawShadowMap() {
    shadowsReady_ = false;
    Camera* focus = Camera::main();
    if (!focus) {
        for (Camera* c : Camera::allCameras()) {
            // There is no break, so the last base camera in the list wins.
            if (!c->overlay) focus = c;
        }
    }
    if (!focus) return;
    // The caller's framebuffer need not be 0, so it is remembered and bound again after the maps
    // are created or drawn.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    if (!shadowFbo_[0]) {
        glGenTextures(2, shadowMap_);
        glGenFramebuffers(2, shadowFbo_);
        for (int i = 0; i < 2; ++i) {
            glBindTexture(GL_TEXTURE_2D, shadowMap_[i]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                         GL_UNSIGNED_INT, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            // The lit shader reads the map through a sampler2DShadow, which needs compare mode: a
            // lookup returns how far the reference depth passes, not the stored depth.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
            glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_[i]);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_[i], 0);
            // The framebuffer has only a depth attachment, so colour drawing and reading are
            // switched off.
            glDrawBuffer(GL_NONE);
            glReadBuffer(GL_NONE);
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    }
    // The sun's view, its centre snapped to whole texels so shadow edges keep still as the camera moves.
    const glm::vec3 dir = glm::normalize(light_.direction);
    // lookAt breaks down when the up vector is parallel to the view direction, so a sun within
    // about 8 degrees of vertical uses Z as up.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 orient = glm::lookAt(glm::vec3(0.0f), dir, up);
    // orient only rotates, with no camera position in it, so the snapping below works on a grid
    // that stays fixed in the world while the sun keeps its direction.
    glm::vec3 centre = glm::vec3(orient * glm::vec4(ToGlm(focus->transform()->position()), 1.0f));
    // 28 metres over 1024 texels is about 0.0273 m per texel, so a centre x of 1.0 snaps down to
    // 36 texels, about 0.984.
    const float texel = 2.0f * kShadowReach / static_cast<float>(kShadowSize);
    centre.x = std::floor(centre.x / texel) * texel;
    centre.y = std::floor(centre.y / texel) * texel;
    // Depth snaps in coarse steps of 4, well inside the 40 of reach, so small moves along the
    // sun's direction leave the matrix, and with it the signature, unchanged.
    centre.z = std::floor(centre.z / 4.0f) * 4.0f;
    const float depthReach = 40.0f;
    // The view looks down negative z, hence the negated centre: a z of -10 snaps to -12 and gives
    // near -28 and far 52.
    const glm::mat4 projection = glm::ortho(centre.x - kShadowReach, centre.x + kShadowReach, centre.y - kShadowReach,
                                            centre.y + kShadowReach, -centre.z - depthReach, -centre.z + depthReach);
    lightViewProjection_ = projection * orient;

    // The signature is the sun's matrix in the first 16 floats, then 17 per caster: its model
    // matrix and a mesh tag. An equal signature means the last map still fits.
    std::vector<float> signature(glm::value_ptr(lightViewProjection_), glm::value_ptr(lightViewProjection_) + 16);
    signature.reserve(16 + items_.size() * 17);
    for (const Item& item : items_) {
        if (!item.castShadows) continue;
        signature.insert(signature.end(), glm::value_ptr(item.model), glm::value_ptr(item.model) + 16);
        // A float holds whole numbers exactly only up to 24 bits, so the pointer is cut to that
        // many.
        signature.push_back(static_cast<float>(reinterpret_cast<uintptr_t>(item.mesh) & 0xFFFFFF));
    }
    shadowsReady_ = true;
    shadowShown_ = shadowCurrent_;
    if (signature == shadowSignature_) return;
    // Only casters moved (the sun's view is the same): the map is redrawn every other frame, which
    // halves its cost while the granny walks and keeps her shadow a frame behind at most.
    const bool sameView = shadowSignature_.size() >= 16 && std::equal(signature.begin(), signature.begin() + 16,
                                                                     shadowSignature_.begin());
    // Skipping leaves the old signature stored, so the next frame still sees a difference and
    // redraws even if the casters have stopped by then. A change in the sun's view is never put
    // off.
    if (sameView && shadowFresh_) {
        shadowFresh_ = false;
        return;
    }
    shadowFresh_ = true;
    shadowSignature_ = std::move(signature);
    // shadowShown_ must be chosen before shadowCurrent_ changes. On the first pass map 0 is
    // undrawn, so map 1 is both drawn and shown; the next redraw goes into map 0 while map 1 is
    // still shown.
    const int target = 1 - shadowCurrent_;
    shadowShown_ = shadowDrawn_[shadowCurrent_] ? shadowCurrent_ : target;
    shadowCurrent_ = target;
    shadowDrawn_[target] = true;
    // Each map keeps the matrix it was drawn with, since the sampled map may come from an earlier
    // frame than lightViewProjection_.
    shadowMatrix_[target] = lightViewProjection_;
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_[target]);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both sides of a surface cast, so open and mirrored meshes need no special handling here.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the sun, which keeps lit faces from shadowing
    // themselves.
    glPolygonOffset(1.5f, 2.0f);
    depth_.Use();
    glUniformMatrix4fv(depth_.Uniform("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection_));
    const GLint model = depth_.Uniform("uModel");
    for (const Item& item : items_) {
        if (!item.castShadows) continue;
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item.model));
        item.mesh->Draw();
        ++drawCalls_;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The viewport stays at the map's size here; ClearViewport sets it again at the start of each
    // view.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

// Resetting first means the defaults of Lighting apply when no enabled directional light exists.
// Only the first one found counts; a white light of intensity 2 becomes 1.0 per channel after
// kSunShare.
void SceneDrawer::CollectLight() {
    light_ = Lighting{};
    for (Light* l : FindObjectsOfType<Light>()) {
        if (!l->enabled() || l->type != LightType::Directional) continue;
        light_.direction = glm::normalize(ToGlm(l->transform()->forward()));
        light_.color = glm::vec3(l->color.r, l->color.g, l->color.b) * (l->intensity * kSunShare);
        break;
    }
    CollectAmbient();
}

// Samples the first enabled ambient light straight up and straight down; the lit shader blends the
// two by the normal's height. Without one, the defaults set by CollectLight remain.
void SceneDrawer::CollectAmbient() {
    for (AmbientLight* a : FindObjectsOfType<AmbientLight>()) {
        if (!a->enabled()) continue;
        Color sky = a->At(Vector3::up()), ground = a->At(Vector3::down());
        light_.ambientSky = {sky.r, sky.g, sky.b};
        light_.ambientGround = {ground.r, ground.g, ground.b};
        return;
    }
}

void SceneDrawer::Collect() {
    items_.clear();
    // emplace does not overwrite, so a renderer covered by several enabled outlines keeps the
    // first one found.
    std::map<const Renderer*, const Outline*> outlined;
    for (Outline* o : FindObjectsOfType<Outline>()) {
        if (!o->enabled()) continue;
        for (MeshRenderer* r : o->gameObject()->GetComponentsInChildren<MeshRenderer>())
            outlined.emplace(r, o);
        for (SkinnedMesh* r : o->gameObject()->GetComponentsInChildren<SkinnedMesh>()) outlined.emplace(r, o);
    }
    auto outlineOf = [&outlined](const Renderer* r) {
        auto it = outlined.find(r);
        return it == outlined.end() ? nullptr : it->second;
    };
    for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>()) {
        if (r->enabled()) AddItem(*r, r->mesh, ModelMatrix(*r->transform()), outlineOf(r));
    }
    // Without a skeleton the blend shapes deform the whole mesh in its own axes.
    for (SkinnedMesh* s : FindObjectsOfType<SkinnedMesh>()) {
        if (!s->enabled() || s->sharedMesh().empty()) continue;
        // Scale applies before the offset, and both before the object's own transform: a vertex at
        // y 1 with scale 2 and offset 0.5 lands at 2.5 in mesh space.
        const glm::mat4 deform =
            glm::scale(glm::translate(glm::mat4(1.0f), ToGlm(s->DeformOffset())), ToGlm(s->DeformScale()));
        AddItem(*s, s->sharedMesh(), ModelMatrix(*s->transform()) * deform, outlineOf(s));
    }
}

void SceneDrawer::AddItem(const Renderer& r, const std::string& mesh, const glm::mat4& model,
                          const Outline* outline) {
    Item item{};
    item.mesh = &Mesh(mesh);
    item.model = model;
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // where the model matrix itself would tilt them.
    item.normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
    item.color = r.EffectiveColor();
    const Material* m = r.sharedMaterial();
    item.emission = m ? m->emission : 0.0f;
    // A texture in the renderer's block (a playing video) covers the material's.
    static const int kMainTex = Shader::PropertyToID("_MainTex");
    const std::string blockTexture = r.propertyBlock().GetTexture(kMainTex);
    item.texture = textures_.Get(!blockTexture.empty() ? blockTexture : m ? m->texture : std::string());
    // Zero tells the shader to use the mesh's own texture coordinates, which is what a texture
    // from the block gets.
    item.textureScale = m && blockTexture.empty() ? m->textureScale : 0.0f;
    item.layer = r.gameObject()->layer();
    item.twoSided = mesh == "Quad" || mesh == "Plane";
    // A negative determinant, as from scale (-1, 1, 1), reverses the winding, so DrawItems has to
    // swap which side is the front.
    item.mirrored = glm::determinant(glm::mat3(item.model)) < 0.0f;
    // The same 0.999 limit splits opaque from transparent in DrawView, so an item drawn as
    // transparent casts no shadow.
    item.castShadows = r.castShadows && item.color.a >= 0.999f;
    if (outline) {
        item.outlined = true;
        item.outlineColor = outline->color;
        item.outlineWidth = outline->width;
    }
    items_.push_back(item);
}

void SceneDrawer::Draw(int width, int height, const ViewHook& afterScene) {
    drawCalls_ = 0;
    std::vector<Camera*> bases;
    for (Camera* c : Camera::allCameras()) {
        if (!c->overlay) bases.push_back(c);
    }
    // Lower depth draws first and later views paint over it; the stable sort keeps cameras of
    // equal depth in list order.
    std::stable_sort(bases.begin(), bases.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    if (bases.empty()) {
        glViewport(0, 0, width, height);
        glClearColor(kNoCamera.r, kNoCamera.g, kNoCamera.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        return;
    }
    Collect();
    CollectLight();
    DrawShadowMap();
    for (Camera* base : bases) {
        // Overlays reuse the base's viewport and aspect. The stack may hold dead references,
        // inactive cameras or the base itself, which are passed over.
        DrawView(*base, *base, width, height, true, afterScene);
        for (const Ref<Camera>& ref : base->stack) {
            Camera* overlay = ref.get();
            if (overlay && overlay != base && overlay->isActiveAndEnabled()) {
                DrawView(*overlay, *base, width, height, false, afterScene);
            }
        }
    }
}

void SceneDrawer::DrawView(const Camera& camera, const Camera& base, int width, int height, bool clearColor,
                           const ViewHook& afterScene) {
    ClearViewport(base, width, height, clearColor, base.backgroundColor);
    // Holding both sides to at least one pixel avoids a division by zero when the window has no
    // area.
    float aspect = std::max(1.0f, base.viewport.width * static_cast<float>(width)) /
                   std::max(1.0f, base.viewport.height * static_cast<float>(height));
    glm::mat4 view = ViewMatrix(camera);
    glm::mat4 viewProjection = ProjectionMatrix(camera, aspect) * view;

    std::vector<const Item*> opaque, transparent, outlined;
    for (Item& item : items_) {
        if (!InMask(camera.cullingMask, item.layer)) continue;
        (item.color.a < 0.999f ? transparent : opaque).push_back(&item);
        if (item.outlined) outlined.push_back(&item);
        // The camera looks down negative z in view space, so an origin at z -5 has depth 5. The
        // value is overwritten for each view and must be set before the sort below reads it.
        item.depth = -(view * item.model[3]).z;
    }
    // Blending needs the farthest item first.
    std::sort(transparent.begin(), transparent.end(),
              [](const Item* a, const Item* b) { return a->depth > b->depth; });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawItems(viewProjection, opaque);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent items are still hidden by opaque ones but write no depth, so they cannot cut
    // holes in each other.
    glDepthMask(GL_FALSE);
    DrawItems(viewProjection, transparent);
    glm::vec2 viewportSize(base.viewport.width * static_cast<float>(width),
                           base.viewport.height * static_cast<float>(height));
    DrawOutlines(viewProjection, outlined, viewportSize);
    DrawParticles(camera, viewProjection, camera.cullingMask);
    if (afterScene) afterScene(viewProjection, camera.cullingMask);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

void SceneDrawer::DrawItems(const glm::mat4& viewProjection, const std::vector<const Item*>& items) {
    if (items.empty()) return;
    lit_.Use();
    glUniformMatrix4fv(lit_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(lit_.Uniform("uLightDirection"), 1, glm::value_ptr(light_.direction));
    glUniform3fv(lit_.Uniform("uLightColor"), 1, glm::value_ptr(light_.color));
    glUniform3fv(lit_.Uniform("uAmbientSky"), 1, glm::value_ptr(light_.ambientSky));
    glUniform3fv(lit_.Uniform("uAmbientGround"), 1, glm::value_ptr(light_.ambientGround));
    glUniform1i(lit_.Uniform("uTexture"), 0);
    // The matrix and the map bound below must share the index shadowShown_, or shadows land in the
    // wrong place.
    glUniformMatrix4fv(lit_.Uniform("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(shadowMatrix_[shadowShown_]));
    glUniform1i(lit_.Uniform("uHasShadows"), shadowsReady_);
    glUniform1i(lit_.Uniform("uShadowMap"), 1);
    glUniform1f(lit_.Uniform("uShadowTexel"), 1.0f / static_cast<float>(kShadowSize));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowsReady_ ? shadowMap_[shadowShown_] : 0);
    const GLint model = lit_.Uniform("uModel"), normal = lit_.Uniform("uNormalMatrix"),
                color = lit_.Uniform("uColor"), emission = lit_.Uniform("uEmission"),
                hasTexture = lit_.Uniform("uHasTexture"), textureScale = lit_.Uniform("uTextureScale");
    glActiveTexture(GL_TEXTURE0);
    for (const Item* item : items) {
        if (item->twoSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            // Front faces are wound clockwise in this engine's meshes, and counter-clockwise once
            // mirrored.
            glFrontFace(item->mirrored ? GL_CCW : GL_CW);
        }
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item->model));
        glUniformMatrix3fv(normal, 1, GL_FALSE, glm::value_ptr(item->normalMatrix));
        glUniform4f(color, item->color.r, item->color.g, item->color.b, item->color.a);
        glUniform1f(emission, item->emission);
        glUniform1i(hasTexture, item->texture != 0);
        glUniform1f(textureScale, item->textureScale);
        glBindTexture(GL_TEXTURE_2D, item->texture);
        item->mesh->Draw();
        ++drawCalls_;
    }
    // Unbound, so the next depth pass does not draw into a map still bound for reading.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

// The silhouette goes into the stencil first, so the pushed-out copy only shows as a rim around it.
void SceneDrawer::DrawOutlines(const glm::mat4& viewProjection, const std::vector<const Item*>& items,
                               glm::vec2 viewport) {
    if (items.empty()) return;
    outline_.Use();
    glUniformMatrix4fv(outline_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform2f(outline_.Uniform("uViewportSize"), viewport.x, viewport.y);
    const GLint model = outline_.Uniform("uModel"), width = outline_.Uniform("uWidth"),
                color = outline_.Uniform("uColor");
    glDisable(GL_CULL_FACE);
    // With no depth test the rim also shows through whatever stands in front of the item.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Width zero leaves the mesh its exact shape, so this pass marks the plain silhouettes with 1
    // while colour writes are off.
    glUniform1f(width, 0.0f);
    for (const Item* item : items) {
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item->model));
        item->mesh->Draw();
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Since the silhouettes are marked before any rim is drawn, one item's rim does not run across
    // another outlined item.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilMask(0x00);
    for (const Item* item : items) {
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item->model));
        glUniform1f(width, item->outlineWidth);
        glUniform4f(color, item->outlineColor.r, item->outlineColor.g, item->outlineColor.b,
                    item->outlineColor.a);
        item->mesh->Draw();
        // Counts this draw together with the item's silhouette draw above.
        drawCalls_ += 2;
    }
    glDisable(GL_STENCIL_TEST);
    // The mask has to be reopened because stencil clears obey it.
    glStencilMask(0xFF);
    glEnable(GL_DEPTH_TEST);
}

void SceneDrawer::DrawParticles(const Camera& camera, const glm::mat4& viewProjection, int mask) {
    Vector3 right = camera.transform()->right(), up = camera.transform()->up();
    // Billboards face the camera whatever winding the last mesh left for culling.
    glDisable(GL_CULL_FACE);
    quads_.Begin(viewProjection);
    for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>()) {
        if (!ps->enabled() || ps->particles().empty() || !InMask(mask, ps->gameObject()->layer())) continue;
        for (const ParticleSystem::Particle& p : ps->particles()) {
            // Alpha falls evenly over the particle's life: age 1 of 4 leaves 0.75. A life of zero
            // or less does not fade and avoids the division.
            float fade = p.life > 0.0f ? std::clamp(1.0f - p.age / p.life, 0.0f, 1.0f) : 1.0f;
            Color c = ps->startColor;
            c.a *= fade;
            Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
            // Corners run round the square from lower left to lower right, upper right and upper
            // left, as seen by the camera.
            const glm::vec3 corners[4] = {ToGlm(p.position - r - u), ToGlm(p.position + r - u),
                                          ToGlm(p.position + r + u), ToGlm(p.position - r + u)};
            quads_.Add(corners, c, 0, QuadMode::RoundDot);
        }
    }
    quads_.Flush();
}

}  // namespace engine::gl

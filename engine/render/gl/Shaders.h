#pragma once

namespace engine::gl::shaders {

// Lit surfaces: one directional light with its shadow map plus ambient, vertex colour, optional
// texture, emission.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// The shadow map's depth pass from the light.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// The outline: the mesh pushed out along its directions from the centre by a width in pixels.
extern const char* const kOutlineVertex;
extern const char* const kFlatFragment;
// Quads with colour and texture: UI, text, toasts, particles.
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

}  // namespace engine::gl::shaders

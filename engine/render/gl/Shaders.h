#pragma once

namespace engine::gl::shaders {

// Lit surfaces: one directional light plus ambient, optional texture, emission.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// The outline: the mesh pushed out along its directions from the centre by a width in pixels.
extern const char* const kOutlineVertex;
extern const char* const kFlatFragment;
// Quads with colour and texture: UI, text, toasts, particles.
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

}  // namespace engine::gl::shaders

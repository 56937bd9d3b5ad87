/*
 * Holds the GLSL sources for surfaces, shadow depth, outlines and quads as plain strings.
 * SceneDrawer pairs a vertex with a fragment source for its programs and sets their uniforms by
 * name, so a uniform renamed here must be renamed there too. Outputs of a vertex source must match
 * the inputs of its fragment source, and the attribute locations must match the layout of the
 * vertex buffers drawn.
 */
#include "engine/render/gl/Shaders.h"

namespace engine::gl::shaders {

// Passes the world position on for textures laid in world space. The shadow coordinate is moved
// from the clip range -1 to 1 into 0 to 1, the range of both texture lookups and stored depth.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uLightViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vShadow;
out vec3 vWorld;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // Looked up a little off the surface, along its normal, so a face does not shadow itself.
    vec4 light = uLightViewProjection * vec4(world.xyz + normalize(vNormal) * 0.03, 1.0);
    vShadow = light.xyz / light.w * 0.5 + 0.5;
    gl_Position = uViewProjection * world;
}
)";

// Points outside the shadow map count as sunlit, and two passing taps of four give half the sun.
// Faces turned from the sun skip the lookup. The normal is flipped on back faces so two-sided
// surfaces light correctly. World-laid textures repeat every uTextureScale units: position 3 at
// scale 2 reads 1.5.
const char* const kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vShadow;
in vec3 vWorld;
uniform vec4 uColor;
uniform float uTextureScale;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uEmission;
uniform bool uHasTexture;
uniform sampler2D uTexture;
uniform bool uHasShadows;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
out vec4 fragColor;
// The share of the sun that reaches this point: four filtered taps of the light's depth map.
float Sunlit() {
    if (!uHasShadows) return 1.0;
    if (any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
    float ref = vShadow.z - 0.0015;
    float d = uShadowTexel;
    float s = texture(uShadowMap, vec3(vShadow.xy + vec2(-d, -d), ref));
    s += texture(uShadowMap, vec3(vShadow.xy + vec2(d, -d), ref));
    s += texture(uShadowMap, vec3(vShadow.xy + vec2(-d, d), ref));
    s += texture(uShadowMap, vec3(vShadow.xy + vec2(d, d), ref));
    return s * 0.25;
}
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec4 base = uColor * vColor;
    if (uHasTexture) {
        vec2 uv = vUv;
        if (uTextureScale > 0.0) {
            // Laid in world space on the plane the surface mostly faces.
            vec3 a = abs(vNormal);
            uv = (a.y >= a.x && a.y >= a.z ? vWorld.xz : a.x >= a.z ? vWorld.zy : vWorld.xy) / uTextureScale;
        }
        base *= texture(uTexture, uv);
    }
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    if (diffuse > 0.0) diffuse *= Sunlit();
    vec3 ambient = mix(uAmbientGround, uAmbientSky, clamp(n.y * 0.5 + 0.5, 0.0, 1.0));
    vec3 lit = base.rgb * (ambient + uLightColor * diffuse) + base.rgb * uEmission;
    fragColor = vec4(lit, base.a);
}
)";

// Uses the same matrix that is later handed to the lit shader for this map, so the depths can be
// compared.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// Empty because depth is written without it and the shadow framebuffer has no colour.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// The short step along the mesh only finds a screen direction; a vertex at the centre uses its
// normal. Clip space spans 2 across the viewport, so width 4 on 800 pixels moves 0.01, and
// multiplying by w cancels the perspective divide to keep the rim's width at any distance.
const char* const kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec2 uViewportSize;
uniform float uWidth;
void main() {
    vec3 away = length(aPosition) > 1e-4 ? aPosition : aNormal;
    vec4 clip = uViewProjection * uModel * vec4(aPosition, 1.0);
    vec4 tip = uViewProjection * uModel * vec4(aPosition + normalize(away) * 0.01, 1.0);
    vec2 dir = tip.xy / max(tip.w, 1e-4) - clip.xy / max(clip.w, 1e-4);
    if (length(dir) > 1e-6) dir = normalize(dir);
    clip.xy += dir * uWidth * 2.0 / uViewportSize * clip.w;
    gl_Position = clip;
}
)";

// The silhouette pass runs this with colour writes off, so uColor matters only for the rim.
const char* const kFlatFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// There is no model matrix, so corners must already be in the space uMatrix maps from; particles
// pass world positions.
const char* const kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// Modes: 0 colour times texture; 1 glyphs (the texture's red channel is coverage); 2 soft round dot.
const char* const kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
    if (uMode == 1) {
        fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
    } else if (uMode == 2) {
        float d = length(vUv - vec2(0.5)) * 2.0;
        fragColor = vec4(vColor.rgb, vColor.a * clamp(1.0 - d * d, 0.0, 1.0));
    } else {
        fragColor = vColor * texture(uTexture, vUv);
    }
    if (fragColor.a <= 0.002) discard;
}
)";

}  // namespace engine::gl::shaders

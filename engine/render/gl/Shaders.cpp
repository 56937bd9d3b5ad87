#include "engine/render/gl/Shaders.h"

namespace engine::gl::shaders {

const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

const char* const kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uEmission;
uniform bool uHasTexture;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec4 base = uColor;
    if (uHasTexture) base *= texture(uTexture, vUv);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, clamp(n.y * 0.5 + 0.5, 0.0, 1.0));
    vec3 lit = base.rgb * (ambient + uLightColor * diffuse) + base.rgb * uEmission;
    fragColor = vec4(lit, base.a);
}
)";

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

const char* const kFlatFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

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

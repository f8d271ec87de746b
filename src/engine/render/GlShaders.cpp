#include "engine/render/GlShaders.h"

#include <string>

namespace engine::gl_shaders {

const char* const kFullscreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: see GlDevice::DrawBackground
}
)";

const char* const kBackgroundFragment = R"(#version 330 core
in vec2 vUv;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 outColor;
void main() {
  outColor = vec4(mix(uBottom.rgb, uTop.rgb, clamp(vUv.y, 0.0, 1.0)), 1.0);
}
)";

// Scales the scene up to the window and, in the highest profile, darkens the corners a little.
const char* const kCompositeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform float uVignette;
out vec4 outColor;
void main() {
  vec3 c = texture(uScene, vUv).rgb;
  float d = distance(vUv, vec2(0.5));
  c *= 1.0 - uVignette * smoothstep(0.35, 0.8, d);
  outColor = vec4(c, 1.0);
}
)";

// One draw per run of the same mesh and texture: each instance brings its own transform, normal
// matrix and material. Every primitive is made of flat facets (a triangle's corners share its
// face normal), so the light is the same all over a triangle: it is worked out per corner and
// handed on unchanged, and a shape without a picture leaves its pixels nothing to compute. A
// texture is laid onto the local XZ plane.
const char* const kMeshVertexBody = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aMvp;            // locations 2-5
layout(location = 6) in mat3 aNormalMatrix;   // locations 6-8
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec3 aEmission;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#if TEXTURED
out vec2 vUv;
flat out vec3 vLight;  // what the light makes of a white surface
flat out vec4 vColor;
flat out vec3 vEmission;
#else
flat out vec4 vColor;  // lit
#endif
void main() {
  float lit = max(dot(normalize(aNormalMatrix * aNormal), -uLightDirection), 0.0);
  vec3 light = uAmbient + uLightColor * lit;
#if TEXTURED
  vUv = aPosition.xz + 0.5;
  vLight = light;
  vColor = aColor;
  vEmission = aEmission;
#else
  vColor = vec4(min(aColor.rgb * light + aEmission, vec3(1.0)), aColor.a);
#endif
  gl_Position = aMvp * vec4(aPosition, 1.0);
}
)";

const char* const kMeshFragmentBody = R"(out vec4 outColor;
#if TEXTURED
in vec2 vUv;
flat in vec3 vLight;
flat in vec4 vColor;
flat in vec3 vEmission;
uniform sampler2D uTexture;
void main() {
  vec4 base = vColor * texture(uTexture, vUv);
  outColor = vec4(min(base.rgb * vLight + vEmission, vec3(1.0)), base.a);
}
#else
flat in vec4 vColor;
void main() { outColor = vColor; }
#endif
)";

std::string MeshStage(const char* body, bool textured) {
  return std::string("#version 330 core\n#define TEXTURED ") + (textured ? "1" : "0") + "\n" + body;
}

const char* const kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kUnlitFragment = R"(#version 330 core
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

// What is the same over a quad is worked out here once rather than for each of its pixels.
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;  // window pixels, y down
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;     // pixels inside the quad from its top-left corner
layout(location = 4) in vec2 aSize;
layout(location = 5) in vec4 aParams;    // corner radius, fill method, fill amount, texture code
layout(location = 6) in vec4 aClip;      // x, y, width, height in window pixels
uniform vec2 uWindow;
out vec2 vUv;
flat out vec4 vColor;     // one colour a quad
out vec2 vLocal;
flat out vec2 vSize;
flat out vec2 vHalf;
flat out float vRadius;
flat out float vSquare;   // 1 for square corners: full coverage
flat out vec4 vFloor;     // the least a texel counts: 1 where the quad ignores that channel
flat out vec2 vFill;      // fill method, fill amount
flat out vec4 vClip;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vSize = aSize;
  vHalf = aSize * 0.5;
  vRadius = min(aParams.x, 0.5 * min(aSize.x, aSize.y));
  vSquare = vRadius > 0.0 ? 0.0 : 1.0;
  // Texture code: 1 coverage in alpha only (the colour is the quad's), 2 a plain quad.
  int code = int(aParams.w + 0.5);
  float plain = (code & 2) != 0 ? 1.0 : 0.0;
  float colorless = (code & 3) != 0 ? 1.0 : 0.0;
  vFloor = vec4(vec3(colorless), plain);
  vFill = aParams.yz;
  vClip = aClip;
  gl_Position = vec4(aPosition.x / uWindow.x * 2.0 - 1.0, 1.0 - aPosition.y / uWindow.y * 2.0, 0.0, 1.0);
}
)";

// A software rasteriser runs both sides of every branch its pixels disagree on, and often both
// anyway, so each program has only what its batch needs: the texture when a quad samples it,
// the rounded corners when a quad has them, and the per-pixel clip and fill tests only for the
// few quads the CPU could not cut (turned ones, the radial fill).
const char* const kUiFragmentBody = R"(in vec2 vUv;
flat in vec4 vColor;
in vec2 vLocal;
flat in vec2 vSize;
flat in vec2 vHalf;
flat in float vRadius;
flat in float vSquare;
flat in vec4 vFloor;
flat in vec2 vFill;
flat in vec4 vClip;
uniform sampler2D uTexture;
uniform float uPixelRatio;
uniform float uDrawableHeight;
out vec4 outColor;
const float kTau = 6.28318530718;
void main() {
#if CUT
  vec2 window = vec2(gl_FragCoord.x, uDrawableHeight - gl_FragCoord.y) / uPixelRatio;
  if (window.x < vClip.x || window.y < vClip.y || window.x > vClip.x + vClip.z || window.y > vClip.y + vClip.w)
    discard;
  int fill = int(vFill.x + 0.5);
  float amount = vFill.y;
  if (fill == 1 && vLocal.x > amount * vSize.x) discard;
  if (fill == 2 && vLocal.y < (1.0 - amount) * vSize.y) discard;
  if (fill == 3) {
    vec2 d = vLocal - vHalf;
    float a = atan(d.x, -d.y);
    if (a < 0.0) a += kTau;
    if (a > amount * kTau) discard;
  }
#endif
  vec4 c = vColor;
#if TEXTURED
  c *= max(texture(uTexture, vUv), vFloor);
#endif
#if ROUNDED
  vec2 q = abs(vLocal - vHalf) - (vHalf - vec2(vRadius));
  float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
  c.a *= min(clamp(0.5 - distance * uPixelRatio, 0.0, 1.0) + vSquare, 1.0);
#endif
  outColor = c;
}
)";

std::string UiFragment(int features) {
  const auto define = [&](const char* name, int bit) {
    return std::string("#define ") + name + ((features & bit) ? " 1\n" : " 0\n");
  };
  return "#version 330 core\n" + define("TEXTURED", 1) + define("ROUNDED", 2) + define("CUT", 4) + kUiFragmentBody;
}

}  // namespace engine::gl_shaders

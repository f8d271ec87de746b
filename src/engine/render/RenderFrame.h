#pragma once
// Everything one frame draws, in plain values: what the render system hands a device. Built
// once on the CPU, so the OpenGL and the null device draw (or count) exactly the same frame.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/UiDrawList.h"

namespace engine {

struct MeshDraw {
  PrimitiveType primitive = PrimitiveType::Box;
  Mat4 model;
  Color color;
  Color emission;
  TextureId texture = 0;  // see Material::texture
};

// Lines and particles: unlit, already camera-facing, as triangles in world space.
struct UnlitVertex {
  Vec3 position;
  Color color;
};

// Consecutive UI quads drawn with one call: the textures they sample (bound together, each
// quad naming its own) and plain quads, which sample none. A batch ends where a quad needs a
// texture beyond the ones a call can bind.
struct UiBatch {
  static constexpr int kMaxTextures = 4;
  TextureId textures[kMaxTextures] = {};
  int textureCount = 0;
  int firstQuad = 0;
  int quadCount = 0;
  // The slot of `texture` in this batch; -1 for the plain white texture (no texture at all).
  int SlotOf(TextureId texture) const;
};

struct RenderFrame {
  int drawableWidth = 0, drawableHeight = 0;  // device pixels of the window
  int sceneWidth = 0, sceneHeight = 0;        // the 3D scene's size after the render scale
  float pixelRatio = 1;                       // device pixels per window pixel
  int windowWidth = 0, windowHeight = 0;      // window pixels (the UI's coordinates)
  int quality = 0;                            // 0 plain, 1 multisampled, 2 also a vignette

  bool hasCamera = false;
  Color backgroundTop, backgroundBottom;
  Mat4 view, projection;
  Vec3 lightDirection{0, -1, 0};
  Color lightColor;
  float lightIntensity = 0;
  Color ambient;

  std::vector<MeshDraw> opaque;
  std::vector<MeshDraw> transparent;  // back to front
  std::vector<UnlitVertex> unlit;     // lines first, then particles
  int lineCount = 0;
  int particleCount = 0;

  const UiDrawList* ui = nullptr;
  std::vector<UiBatch> uiBatches;
  // The rows of the window (window pixels from the top, [top, bottom)) where the scene can be
  // seen: above and below them opaque UI panels span the whole width, so nothing of the scene
  // drawn there would show.
  float sceneBandTop = 0, sceneBandBottom = 0;
};

}  // namespace engine

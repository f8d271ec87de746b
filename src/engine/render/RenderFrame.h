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

// A UI quad as a device draws it. Where it is not turned it is already cut to its clip
// rectangle, the window and its straight fill, keeping the part of its own rectangle it still
// covers (pixels from its top-left corner, of its whole size) so rounded corners and the radial
// fill stay in place.
struct UiDrawQuad {
  UiQuad quad;
  Vec2 localMin{0, 0}, localMax{0, 0}, size{0, 0};
  // Turned and partly clipped, or filled in a way the cut cannot show: the shader tests each
  // pixel against the clip rectangle and the fill.
  bool shaderCut = false;
};

// Consecutive UI quads drawn with one call, sampling at most one texture (plain quads sample
// none and join any batch). The features tell which shader program draws it: the cheapest
// that serves all its quads.
struct UiBatch {
  enum Feature : uint8_t { kTextured = 1, kRounded = 2, kCut = 4 };
  static constexpr int kVariants = 8;  // every combination of the features
  TextureId texture = 0;
  uint8_t features = 0;
  int firstQuad = 0;
  int quadCount = 0;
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
  std::vector<UiDrawQuad> uiQuads;  // what is drawn of the UI list, in its order
  std::vector<UiBatch> uiBatches;
  // The rows of the window (window pixels from the top, [top, bottom)) where the scene can be
  // seen: above and below them opaque UI panels span the whole width, so nothing of the scene
  // drawn there would show.
  float sceneBandTop = 0, sceneBandBottom = 0;

  // The scene goes to the window pixel for pixel (no scaling, no vignette), so it can be copied
  // there without a compositing pass.
  bool SceneFitsWindow() const {
    return quality < 2 && sceneWidth == drawableWidth && sceneHeight == drawableHeight;
  }
};

}  // namespace engine

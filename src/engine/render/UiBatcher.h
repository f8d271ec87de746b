#pragma once
// Turns the UI list into what a device draws: each unturned quad cut on the CPU to its clip
// rectangle, the window and its straight fill (so no pixel is shaded only to be thrown away),
// quads that nothing of shows left out, and the rest grouped into batches of one texture and
// one shader program. Both devices draw and count the same result.
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

class UiBatcher {
 public:
  // `width` x `height`: the window in UI pixels.
  static void Prepare(const UiDrawList& ui, float width, float height, std::vector<UiDrawQuad>& out);
  static void Batch(const std::vector<UiDrawQuad>& quads, std::vector<UiBatch>& out);
  // Texture binds of drawing `batches` in order: a batch that samples binds its texture unless
  // the one before left it bound.
  static int TextureBinds(const std::vector<UiBatch>& batches);
  // The corner radius the shader draws: never more than half the shorter side.
  static float Radius(const UiDrawQuad& q);
};

}  // namespace engine

#pragma once
// Gathers one frame from the scene: the camera, the light, every active renderer, line and
// particle, and the UI list, into a RenderFrame. Lines and particles become camera-facing
// triangles here, once, for every back end.
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/RenderStats.h"

namespace engine {

class Camera;
class Engine;
class Platform;

struct FrameSettings {
  int quality = 0;
  int windowWidth = 450, windowHeight = 800;
  int drawableWidth = 450, drawableHeight = 800;
  float renderScale = 1;
};

class FrameBuilder {
 public:
  explicit FrameBuilder(const Engine& engine) : engine_(engine) {}

  // Refills `frame` (its buffers are reused from frame to frame).
  void Build(const FrameSettings& settings, const UiDrawList& ui, RenderFrame& frame) const;

  // The main camera of this engine, or else its first active camera; null when none.
  Camera* FindCamera() const;

  static void AppendRibbon(const std::vector<Vec3>& points, float width, Color color, Vec3 eye,
                           std::vector<UnlitVertex>& out);
  static void AppendBillboard(Vec3 centre, float size, Color color, Vec3 right, Vec3 up,
                              std::vector<UnlitVertex>& out);
  // Sets frame.sceneBandTop/Bottom from the opaque full-width quads of the UI list.
  static void FindSceneBand(const UiDrawList& ui, RenderFrame& frame);
  static RenderStats Count(const RenderFrame& frame);

 private:
  void AddCamera(const Camera& camera, RenderFrame& frame) const;
  void AddLight(RenderFrame& frame) const;
  void AddMeshes(const Camera& camera, RenderFrame& frame) const;
  void AddLines(const Camera& camera, RenderFrame& frame) const;
  void AddParticles(const Camera& camera, RenderFrame& frame) const;
  template <class T>
  bool Draws(const T* component) const;
  void GroupByPrimitive(std::vector<MeshDraw>& draws) const;
  const Engine& engine_;
  mutable std::vector<MeshDraw> grouped_;  // scratch of GroupByPrimitive, kept between frames
};

}  // namespace engine

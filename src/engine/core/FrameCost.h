#pragma once
// What one frame cost the CPU, measured by the engine and its systems: the UI adds the time it
// spends laying out and listing quads, the renderer its drawing and what it drew. Logic is the
// rest of the frame. Read by the frame statistics (overlay, CSV), never by game rules.
namespace engine {

struct FrameCost {
  double logicMs = 0;
  double layoutMs = 0;
  double drawMs = 0;
  int drawCalls = 0;
  int triangles = 0;
  int textureBinds = 0;
  int uiQuads = 0;  // drawn, after what cannot show is left out
};

}  // namespace engine

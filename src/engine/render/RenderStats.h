#pragma once
// What the last frame drew, the same for every back end: tests check what would be drawn.
namespace engine {

struct RenderStats {
  int frames = 0;          // frames rendered so far
  int drawCalls = 0;       // background + a call per run of one mesh + one for lines and particles + UI batches + post pass
  int meshes = 0;
  int triangles = 0;       // of the meshes
  int lines = 0;
  int particles = 0;
  int uiQuads = 0;          // drawn: cut to their clips, without those nothing of shows
  int uiBatches = 0;
  int textureBinds = 0;     // textures bound for the UI's draws (a batch reusing the bound one binds none)
  int texturesCreated = 0;  // so far
  int textureUpdates = 0;   // so far
};

}  // namespace engine

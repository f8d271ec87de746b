#pragma once
// The OpenGL 3.3 core renderer. The 3D scene is drawn at the render scale (multisampled from
// quality 1); when it fits the window pixel for pixel it is resolved straight into the window,
// otherwise it is scaled there by a compositing pass (with the vignette at quality 2). The UI
// is drawn over it into the window at full resolution. Every pass costs a software driver a
// flush and a wait, so the frame has no more of them than its picture needs. A screenshot
// draws the last frame again into an off-screen target and reads that: the window's pixels are
// undefined after a swap. GL names are plain unsigned ints here so no GL header leaks out.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class GlDevice final : public RenderDevice {
 public:
  // Needs the context current on this thread; null and a log line when GL 3.3 is missing.
  static std::unique_ptr<GlDevice> Create(std::shared_ptr<void> context);
  ~GlDevice() override;

  bool headless() const override { return false; }
  TextureId CreateTexture(const Image& image) override;
  bool UpdateTexture(TextureId id, const Image& image) override;
  bool UpdateTextureRegion(TextureId id, const Image& image, ImageRect rect) override;
  void ReleaseTexture(TextureId id) override;
  void DrawFrame(const RenderFrame& frame) override;
  std::optional<Image> CaptureFrame(const RenderFrame& last) override;

  int msaaSamples() const { return maxSamples_; }

 private:
  using Name = unsigned int;
  struct Program {
    Name id = 0;
    std::map<const char*, int> uniforms;
    int Uniform(const char* name);
  };
  struct Target {
    Name fbo = 0, color = 0, depth = 0;  // color: a texture, or a renderbuffer when multisampled
    int width = 0, height = 0, samples = 0;
  };
  struct Texture {
    Name id = 0;
    int width = 0, height = 0;
  };

  explicit GlDevice(std::shared_ptr<void> context) : context_(std::move(context)) {}
  bool Init();
  bool BuildPrograms();
  void BuildMeshes();
  void BuildStreams();
  struct Rows {
    int y = 0, height = 0;  // GL rows, from the bottom
  };
  // Draws `frame` into the framebuffer `output` (0: the window), which has the drawable's size.
  void DrawFrameInto(const RenderFrame& frame, Name output);
  void PrepareTargets(const RenderFrame& frame);
  void ResizeTarget(Target& t, int width, int height, int samples, bool depth, bool texture);
  void ReleaseTarget(Target& t);
  void DrawScene(const RenderFrame& frame);
  void DrawBackground(const RenderFrame& frame);
  void DrawMeshes(const RenderFrame& frame, const std::vector<MeshDraw>& draws);
  void UseMeshProgram(Program& program, const RenderFrame& frame);
  void DrawUnlit(const RenderFrame& frame);
  // Resolves (or copies) the scene's band rows into `output`, pixel for pixel.
  void ResolveScene(const RenderFrame& frame, Name output);
  void Composite(const RenderFrame& frame, Name output);
  void DrawUi(const RenderFrame& frame);
  static Rows SceneBandRows(const RenderFrame& frame, int height);
  void ScissorToSceneBand(const RenderFrame& frame, int width, int height);
  void BuildUiVertices(const std::vector<UiDrawQuad>& quads);
  // The UI program for a batch's features (see UiBatch).
  Program& UiProgram(int features);
  void UseUiProgram(Program& program, const RenderFrame& frame);
  static void Stream(unsigned target, size_t bytes, const void* data, size_t& capacity);
  void PointInstances(size_t offset);
  // Floats per mesh instance: clip-space transform 16, normal matrix 9, colour 4, emission 3.
  static constexpr int kInstanceFloats = 32;
  void CheckErrors(const char* stage);
  Name TextureName(TextureId id) const;

  std::shared_ptr<void> context_;  // first member: released last
  Program background_, composite_, unlit_;
  Program plainMesh_, texturedMesh_;
  std::array<Program, UiBatch::kVariants> uiPrograms_;  // index: the features
  Name emptyVao_ = 0;
  std::array<Name, 6> meshVao_{}, meshVbo_{};
  std::array<int, 6> meshVertexCount_{};
  Name unlitVao_ = 0, unlitVbo_ = 0;
  Name uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0;
  size_t uiIndexQuads_ = 0;
  size_t uiVboBytes_ = 0, unlitVboBytes_ = 0, meshInstanceBytes_ = 0;
  Name meshInstanceVbo_ = 0;
  std::vector<float> meshInstances_;
  std::vector<float> uiVertices_;
  Target msaa_, scene_;
  Target capture_;  // made by the first screenshot and kept for the next ones
  Texture white_;
  std::map<TextureId, Texture> textures_;
  TextureId nextTexture_ = 1;
  int maxSamples_ = 0;
  bool framePresent_ = false;
  bool reportedError_ = false;
};

}  // namespace engine

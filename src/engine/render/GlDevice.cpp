/*
 * Draws a RenderFrame with OpenGL 3.3 core and manages the GL objects that takes. Create loads the
 * entry points and builds programs, mesh buffers and stream buffers. Each frame then runs in a
 * fixed order: size the offscreen targets, draw the scene into them, copy or composite it to the
 * output, and draw the UI on top. Scene work is limited to the rows that opaque panels leave
 * visible. GL state carries over from step to step, so several methods rely on what the one before
 * left bound or enabled, and the context must be current throughout.
 */
#include "engine/render/GlDevice.h"

#include <GL/glew.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GlShaders.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

namespace {

// An upper limit: Init lowers it to what the driver supports.
constexpr int kWantedSamples = 4;
// In bytes: 32 << 20 is 32 MiB.
constexpr int kKeptHeapTop = 32 << 20;
constexpr float kVignette = 0.35f;
// Floats per UI vertex: position 2, uv 2, colour 4, local 2, size 2, params 4, clip 4.
constexpr int kUiFloats = 20;

// Returns 0 after logging the driver's message, and GL never uses 0 as a shader name, so callers
// can test it as a flag.
GLuint CompileShader(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::Error(std::string("Shader does not compile: ") + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLuint LinkProgram(const char* vertex, const char* fragment) {
  // Both stages are compiled before either is tested, so one run logs the errors of both.
  GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex);
  GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragment);
  GLuint program = 0;
  if (vs && fs) {
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[2048] = {};
      glGetProgramInfoLog(program, sizeof log, nullptr, log);
      Log::Error(std::string("Shader program does not link: ") + log);
      glDeleteProgram(program);
      program = 0;
    }
  }
  // After linking, the program no longer needs its shaders. GL keeps an attached shader until its
  // program is deleted, so this is fine while the program lives.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  return program;
}

void SetColor3(GLint location, Color c) { glUniform3f(location, c.r, c.g, c.b); }
void SetColor4(GLint location, Color c) { glUniform4f(location, c.r, c.g, c.b, c.a); }

// Inverse transpose of the upper 3x3, column-major: normals stay perpendicular under
// non-uniform scale.
std::array<float, 9> NormalMatrix(const Mat4& model) {
  // The inverse is read with row and column exchanged, which gives its transpose. With a scale of
  // 2 along x, the x part of a normal is halved, as a surface stretched along x needs.
  Mat4 inv = model.Inverse();
  std::array<float, 9> n{};
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) n[static_cast<size_t>(c * 3 + r)] = inv.at(c, r);
  return n;
}

// Gives storage and content to whichever texture is bound to GL_TEXTURE_2D; the caller binds it
// first.
void UploadImage(const Image& image) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.rgba.data());
}

GLuint NewTexture(const Image& image) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // There are no mipmaps, and GL's default minifying filter expects them: without this line the
  // texture would count as incomplete and not sample properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  UploadImage(image);
  return id;
}

bool ValidImage(const Image& image) {
  // GL reads width x height x 4 bytes from the bare pointer, so a shorter buffer would be read
  // past its end.
  return !image.empty() && image.rgba.size() == static_cast<size_t>(image.width) * image.height * 4;
}

}  // namespace

int GlDevice::Program::Uniform(const char* name) {
  auto it = uniforms.find(name);
  if (it != uniforms.end()) return it->second;
  // A name that the shader does not use gives -1. That is cached as well, and glUniform calls
  // ignore location -1.
  int location = glGetUniformLocation(id, name);
  uniforms[name] = location;
  return location;
}

// The context must already be current on this thread. The device takes a share of it, so the
// context can outlast the window's owner and GL objects can still be deleted.
std::unique_ptr<GlDevice> GlDevice::Create(std::shared_ptr<void> context) {
  // Makes GLEW load the entry points even when the driver does not announce them in the old
  // extension string, which core profiles lack.
  glewExperimental = GL_TRUE;
  GLenum status = glewInit();
  glGetError();  // GLEW's probing leaves an error behind on core profiles
  if (status != GLEW_OK) {
    Log::Error(std::string("OpenGL entry points not found: ") +
               reinterpret_cast<const char*>(glewGetErrorString(status)));
    return nullptr;
  }
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  // Major and minor are joined into one number: 3.2 gives 32 and is refused, 4.1 gives 41 and
  // passes.
  if (major * 10 + minor < 33) {
    Log::Error("OpenGL 3.3 is needed, the context offers " + std::to_string(major) + "." + std::to_string(minor));
    return nullptr;
  }
  auto device = std::unique_ptr<GlDevice>(new GlDevice(std::move(context)));
  if (!device->Init()) return nullptr;
  // A software driver builds each frame in buffers it frees again at the top of the heap; with
  // the default threshold the allocator hands those pages back and the next frame faults them
  // in anew (a third of the main thread's time at 450 x 800). Keep that much free top instead.
  mallopt(M_TRIM_THRESHOLD, kKeptHeapTop);
  Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return device;
}

bool GlDevice::Init() {
  if (!BuildPrograms()) return false;
  // A core profile draws nothing without a bound vertex array, even when the shader needs no
  // vertex data, as for the full-window triangles.
  glGenVertexArrays(1, &emptyVao_);
  BuildMeshes();
  BuildStreams();
  Image white(1, 1);
  white.Set(0, 0, Color::White());
  // Stands in for ids that are not in the table; see TextureName.
  white_ = {NewTexture(white), 1, 1};
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
  maxSamples_ = std::min(maxSamples_, kWantedSamples);
  CheckErrors("start-up");
  return true;
}

// Goes on after a failure, so that a single start logs each program that does not build; the
// result is tested only at the end.
bool GlDevice::BuildPrograms() {
  using namespace gl_shaders;
  background_.id = LinkProgram(kFullscreenVertex, kBackgroundFragment);
  composite_.id = LinkProgram(kFullscreenVertex, kCompositeFragment);
  // The mesh shaders come in two builds from the same source, so meshes without a texture skip the
  // sampling.
  for (bool textured : {false, true}) {
    Program& program = textured ? texturedMesh_ : plainMesh_;
    program.id = LinkProgram(MeshStage(kMeshVertexBody, textured).c_str(), MeshStage(kMeshFragmentBody, textured).c_str());
  }
  unlit_.id = LinkProgram(kUnlitVertex, kUnlitFragment);
  bool ui = true;
  // One program for each combination of UI features; the index is the feature bits of a batch, as
  // DrawUi looks them up.
  for (int features = 0; features < UiBatch::kVariants; ++features) {
    const std::string fragment = UiFragment(features);
    Program& program = UiProgram(features);
    program.id = LinkProgram(kUiVertex, fragment.c_str());
    ui = ui && program.id;
  }
  return background_.id && composite_.id && plainMesh_.id && texturedMesh_.id && unlit_.id && ui;
}

// Each primitive gets its own vertex array with position at attribute 0 and normal at 1, uploaded
// once. Attributes from 2 on are per instance and are set by PointInstances at draw time.
void GlDevice::BuildMeshes() {
  glGenVertexArrays(6, meshVao_.data());
  glGenBuffers(6, meshVbo_.data());
  glGenBuffers(1, &meshInstanceVbo_);
  for (int i = 0; i < kPrimitiveTypeCount; ++i) {
    const PrimitiveMesh& mesh = GetPrimitiveMesh(static_cast<PrimitiveType>(i));
    glBindVertexArray(meshVao_[static_cast<size_t>(i)]);
    glBindBuffer(GL_ARRAY_BUFFER, meshVbo_[static_cast<size_t>(i)]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The pointer call records the buffer bound at that moment in the vertex array, so the buffer
    // must be bound before it.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    meshVertexCount_[static_cast<size_t>(i)] = static_cast<int>(mesh.vertices.size());
  }
  glBindVertexArray(0);
}

void GlDevice::BuildStreams() {
  glGenVertexArrays(1, &unlitVao_);
  glGenBuffers(1, &unlitVbo_);
  glBindVertexArray(unlitVao_);
  glBindBuffer(GL_ARRAY_BUFFER, unlitVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex),
                        reinterpret_cast<void*>(offsetof(UnlitVertex, color)));

  glGenVertexArrays(1, &uiVao_);
  glGenBuffers(1, &uiVbo_);
  glGenBuffers(1, &uiIbo_);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  // The index buffer binding is stored in the vertex array, so it must be bound while uiVao_ is.
  // The GL_ARRAY_BUFFER binding is not stored there, which is why DrawUi binds that one again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
  // These sizes must add up to kUiFloats and follow the order in which BuildUiVertices writes. The
  // offsets come out as 0, 2, 4, 8, 10, 12 and 16 floats, with the last four floats ending at 20.
  const int sizes[] = {2, 2, 4, 2, 2, 4, 4};
  size_t offset = 0;
  for (GLuint attribute = 0; attribute < 7; ++attribute) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, kUiFloats * sizeof(float),
                          reinterpret_cast<void*>(offset * sizeof(float)));
    offset += static_cast<size_t>(sizes[attribute]);
  }
  glBindVertexArray(0);
}

// The GL calls need the context to be current, so the device must go while that still holds.
GlDevice::~GlDevice() {
  for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture.id);
  glDeleteTextures(1, &white_.id);
  ReleaseTarget(msaa_);
  ReleaseTarget(scene_);
  ReleaseTarget(capture_);
  glDeleteBuffers(6, meshVbo_.data());
  glDeleteVertexArrays(6, meshVao_.data());
  GLuint buffers[] = {unlitVbo_, uiVbo_, uiIbo_, meshInstanceVbo_};
  glDeleteBuffers(4, buffers);
  GLuint arrays[] = {unlitVao_, uiVao_, emptyVao_};
  glDeleteVertexArrays(3, arrays);
  for (Program* p : {&background_, &composite_, &plainMesh_, &texturedMesh_, &unlit_}) glDeleteProgram(p->id);
  for (Program& p : uiPrograms_) glDeleteProgram(p.id);
}

TextureId GlDevice::CreateTexture(const Image& image) {
  if (!ValidImage(image)) {
    Log::Warning("CreateTexture: empty or malformed picture; using plain white");
    return 0;
  }
  // Ids are the device's own numbers, apart from GL names. A released id is not handed out again,
  // so a stale one cannot show a newer picture.
  TextureId id = nextTexture_++;
  textures_[id] = {NewTexture(image), image.width, image.height};
  return id;
}

bool GlDevice::UpdateTexture(TextureId id, const Image& image) {
  auto it = textures_.find(id);
  if (it == textures_.end() || !ValidImage(image)) return false;
  glBindTexture(GL_TEXTURE_2D, it->second.id);
  // Same size: the pixels are replaced in the existing storage. Otherwise new storage is made
  // under the same GL name, so the caller's id stays good either way.
  if (it->second.width == image.width && it->second.height == image.height) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  } else {
    UploadImage(image);
    it->second.width = image.width;
    it->second.height = image.height;
  }
  return true;
}

// Takes the whole picture and uploads only rect from it. The stored texture must have the
// picture's size, since rect is a position in both.
bool GlDevice::UpdateTextureRegion(TextureId id, const Image& image, ImageRect rect) {
  auto it = textures_.find(id);
  if (it == textures_.end() || !ValidImage(image) || it->second.width != image.width ||
      it->second.height != image.height || !rect.Inside(image))
    return false;
  // Nothing changed counts as success and costs no GL call.
  if (rect.empty()) return true;
  glBindTexture(GL_TEXTURE_2D, it->second.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows of the whole picture are read, from the region's first pixel on.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, image.width);
  // For a region 16 wide in a picture 512 wide, GL reads 64 bytes and then moves on 2048 bytes to
  // the next row.
  glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  image.Pixel(rect.x, rect.y));
  // This setting is global. Left in place, it would make every later upload of another width read
  // its rows from the wrong places.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  return true;
}

void GlDevice::ReleaseTexture(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  glDeleteTextures(1, &it->second.id);
  textures_.erase(it);
}

GlDevice::Name GlDevice::TextureName(TextureId id) const {
  auto it = textures_.find(id);
  // An id that is unknown, or released while something still draws with it, shows as white instead
  // of failing.
  return it == textures_.end() ? white_.id : it->second.id;
}

// The sample count tells what kind of object the colour is: a renderbuffer above 0, a texture at
// 0. ResizeTarget must be called to match, with texture true exactly when samples is 0. The reset
// at the end makes a second release harmless.
void GlDevice::ReleaseTarget(Target& t) {
  if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
  if (t.samples > 0) {
    if (t.color) glDeleteRenderbuffers(1, &t.color);
  } else if (t.color) {
    glDeleteTextures(1, &t.color);
  }
  if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  t = Target{};
}

void GlDevice::ResizeTarget(Target& t, int width, int height, int samples, bool depth, bool texture) {
  // Called each frame, so an unchanged target returns before any GL call. Whether the colour is a
  // texture is not compared, because it follows from the sample count.
  if (t.fbo && t.width == width && t.height == height && t.samples == samples && (t.depth != 0) == depth) return;
  ReleaseTarget(t);
  t.width = width;
  t.height = height;
  t.samples = samples;
  glGenFramebuffers(1, &t.fbo);
  // The framebuffer stays bound afterwards; callers bind what they need next.
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  if (texture) {
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  } else {
    glGenRenderbuffers(1, &t.color);
    glBindRenderbuffer(GL_RENDERBUFFER, t.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
  }
  if (depth) {
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    // Uses the colour's sample count, as a framebuffer whose attachments differ in samples is
    // incomplete. A count of 0 gives plain single-sampled storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("Render target " + std::to_string(width) + " x " + std::to_string(height) + " is incomplete");
}

// The multisampled target from quality 1; the single-sampled scene target when the scene is
// drawn into it (quality 0) or scaled from it by the compositing pass.
void GlDevice::PrepareTargets(const RenderFrame& frame) {
  // At quality 0 only scene_ exists, with depth. With multisampling and a fitting scene only msaa_
  // exists; with multisampling and a scene that does not fit, both do, and scene_ needs no depth
  // because it only receives the resolved colour.
  bool multisample = frame.quality >= 1 && maxSamples_ > 1;
  if (multisample) ResizeTarget(msaa_, frame.sceneWidth, frame.sceneHeight, maxSamples_, true, false);
  else ReleaseTarget(msaa_);
  if (!multisample || !frame.SceneFitsWindow())
    ResizeTarget(scene_, frame.sceneWidth, frame.sceneHeight, 0, !multisample, true);
  else ReleaseTarget(scene_);
}

void GlDevice::DrawFrame(const RenderFrame& frame) {
  DrawFrameInto(frame, 0);
  // From now on CaptureFrame has a frame it may draw again.
  framePresent_ = true;
  CheckErrors("frame");
}

// The whole path for one frame, shared by the window (output 0) and the screenshot target, so both
// get the same picture. The UI comes last, at drawable size, and so stays sharp when the scene is
// rendered smaller.
void GlDevice::DrawFrameInto(const RenderFrame& frame, Name output) {
  PrepareTargets(frame);
  DrawScene(frame);
  if (frame.SceneFitsWindow()) ResolveScene(frame, output);
  else Composite(frame, output);
  glBindFramebuffer(GL_FRAMEBUFFER, output);
  glViewport(0, 0, frame.drawableWidth, frame.drawableHeight);
  DrawUi(frame);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The rows of the scene band in a target `height` pixels high that covers the window; a pixel
// more on each side keeps the panels' edges over drawn scene.
GlDevice::Rows GlDevice::SceneBandRows(const RenderFrame& frame, int height) {
  // Example: in a window 800 high and a target 1600 high, the band 100 to 500 becomes rows 199 to
  // 1001 counted from the top. GL counts from the bottom, so y is 1600 - 1001 = 599 and the height
  // is 802.
  const float toTarget = static_cast<float>(height) / static_cast<float>(frame.windowHeight);
  const int top = std::max(0, static_cast<int>(std::floor(frame.sceneBandTop * toTarget)) - 1);
  const int bottom = std::min(height, static_cast<int>(std::ceil(frame.sceneBandBottom * toTarget)) + 1);
  return {height - bottom, std::max(0, bottom - top)};
}

// Leaves the scissor test on: the caller must disable it, or the UI and the next clear would be
// cut to the band.
void GlDevice::ScissorToSceneBand(const RenderFrame& frame, int width, int height) {
  const Rows band = SceneBandRows(frame, height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, band.y, width, band.height);
}

void GlDevice::DrawScene(const RenderFrame& frame) {
  // The multisampled target is preferred when it exists; PrepareTargets makes sure that at least
  // one of the two does.
  glBindFramebuffer(GL_FRAMEBUFFER, msaa_.fbo ? msaa_.fbo : scene_.fbo);
  glViewport(0, 0, frame.sceneWidth, frame.sceneHeight);
  ScissorToSceneBand(frame, frame.sceneWidth, frame.sceneHeight);
  // The background pass resets the depth buffer, which only works while depth writes are on.
  glDepthMask(GL_TRUE);
  if (!frame.hasCamera) {
    // Without a camera no geometry is drawn, so only the colour needs clearing.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  } else {
    DrawBackground(frame);
    glDepthFunc(GL_LESS);
    // The world is left-handed and the view flips z, so outward faces wind clockwise on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    DrawMeshes(frame, frame.opaque);
    glEnable(GL_BLEND);
    // Alpha uses a factor of its own so that an opaque target stays opaque: 0.5 drawn over 1 gives
    // 0.5 + 1 x 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by opaque ones but write no depth, so one of them
    // cannot cut out another drawn after it.
    glDepthMask(GL_FALSE);
    DrawMeshes(frame, frame.transparent);
    // Ribbons and billboards are flat and may face either way, so both sides are drawn.
    glDisable(GL_CULL_FACE);
    DrawUnlit(frame);
    glDepthMask(GL_TRUE);
    // The compositing pass and the UI draw flat over the output and must not be tested against
    // depth.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
  }
  if (msaa_.fbo && scene_.fbo) {  // resolved here for the compositing pass
    const Rows band = SceneBandRows(frame, msaa_.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene_.fbo);
    // Resolving needs rectangles of equal size; both targets have the scene's size. The scissor is
    // still on here but covers the same rows.
    glBlitFramebuffer(0, band.y, msaa_.width, band.y + band.height, 0, band.y, scene_.width, band.y + band.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glDisable(GL_SCISSOR_TEST);
}

// Copies pixel for pixel, averaging the samples if there are any. Rows outside the band are not
// written: the opaque panels of the UI paint over them afterwards.
void GlDevice::ResolveScene(const RenderFrame& frame, Name output) {
  const Target& from = msaa_.fbo ? msaa_ : scene_;
  const Rows band = SceneBandRows(frame, from.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, output);
  glBlitFramebuffer(0, band.y, from.width, band.y + band.height, 0, band.y, from.width, band.y + band.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// The triangle lies on the far plane and always passes the depth test, so the background also
// clears the depth: one pass over the samples in place of a clear and a pass.
void GlDevice::DrawBackground(const RenderFrame& frame) {
  // The test is enabled although it always passes, because GL writes no depth while the depth test
  // is off. It then stays on for the meshes.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDisable(GL_BLEND);
  glUseProgram(background_.id);
  SetColor4(background_.Uniform("uTop"), frame.backgroundTop);
  SetColor4(background_.Uniform("uBottom"), frame.backgroundBottom);
  glBindVertexArray(emptyVao_);
  // There is no vertex data: three vertices are issued, and the vertex shader has to place them
  // itself.
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Packs all instances into one upload and then draws each run of neighbours with the same mesh and
// texture in one call. Runs are never reordered, which keeps the back-to-front order of the
// transparent list.
void GlDevice::DrawMeshes(const RenderFrame& frame, const std::vector<MeshDraw>& draws) {
  if (draws.empty()) return;
  glActiveTexture(GL_TEXTURE0);
  const Mat4 viewProjection = frame.projection * frame.view;
  meshInstances_.clear();
  meshInstances_.reserve(draws.size() * kInstanceFloats);
  for (const MeshDraw& d : draws) {
    const Mat4 m = viewProjection * d.model;
    const std::array<float, 9> n = NormalMatrix(d.model);
    meshInstances_.insert(meshInstances_.end(), m.m, m.m + 16);
    meshInstances_.insert(meshInstances_.end(), n.begin(), n.end());
    // An instance is 16 floats of matrix, 9 of normal matrix and these 7, so 32 in all.
    // PointInstances must describe the same layout.
    const float material[7] = {d.color.r, d.color.g, d.color.b, d.color.a, d.emission.r, d.emission.g, d.emission.b};
    meshInstances_.insert(meshInstances_.end(), material, material + 7);
  }
  // Stays bound through the loop below, because binding a vertex array does not change
  // GL_ARRAY_BUFFER and PointInstances reads from it.
  glBindBuffer(GL_ARRAY_BUFFER, meshInstanceVbo_);
  Stream(GL_ARRAY_BUFFER, meshInstances_.size() * sizeof(float), meshInstances_.data(), meshInstanceBytes_);
  Program* current = nullptr;
  for (size_t first = 0; first < draws.size();) {
    size_t end = first + 1;
    while (end < draws.size() && draws[end].primitive == draws[first].primitive &&
           draws[end].texture == draws[first].texture)
      ++end;
    const auto index = static_cast<size_t>(draws[first].primitive);
    const bool textured = draws[first].texture != 0;
    Program& program = textured ? texturedMesh_ : plainMesh_;
    // Uniform values live in the program, so they are set only when the program changes, not for
    // each run.
    if (&program != current) UseMeshProgram(program, frame);
    current = &program;
    if (textured) glBindTexture(GL_TEXTURE_2D, TextureName(draws[first].texture));
    glBindVertexArray(meshVao_[index]);
    // OpenGL 3.3 has no draw call that starts at a given instance, so the attribute pointers are
    // moved instead: a run that starts at instance 2 begins at byte 2 x 32 x 4 = 256.
    PointInstances(first * kInstanceFloats * sizeof(float));
    glDrawArraysInstanced(GL_TRIANGLES, 0, meshVertexCount_[index], static_cast<GLsizei>(end - first));
    first = end;
  }
}

void GlDevice::UseMeshProgram(Program& program, const RenderFrame& frame) {
  glUseProgram(program.id);
  Vec3 toward = frame.lightDirection;
  glUniform3f(program.Uniform("uLightDirection"), toward.x, toward.y, toward.z);
  Color light = frame.lightColor;
  glUniform3f(program.Uniform("uLightColor"), light.r * frame.lightIntensity, light.g * frame.lightIntensity,
              light.b * frame.lightIntensity);
  SetColor3(program.Uniform("uAmbient"), frame.ambient);
  // Only the textured build is given a sampler; 0 is the texture unit that DrawMeshes made active.
  if (&program == &texturedMesh_) glUniform1i(program.Uniform("uTexture"), 0);
}

// The instance attributes of the bound mesh's vertex array, read from `offset` bytes into the
// instance buffer (bound to GL_ARRAY_BUFFER).
void GlDevice::PointInstances(size_t offset) {
  constexpr GLsizei kStride = kInstanceFloats * sizeof(float);
  struct Attribute { GLuint location; GLint size; size_t floats; };
  // Each entry is a location, a size and an offset in floats: four columns of the combined matrix
  // from 0, three columns of the normal matrix from 16, the colour with alpha at 25 and the
  // emission at 29, which ends at 32.
  static constexpr Attribute kAttributes[] = {{2, 4, 0},  {3, 4, 4},  {4, 4, 8},  {5, 4, 12}, {6, 3, 16},
                                              {7, 3, 19}, {8, 3, 22}, {9, 4, 25}, {10, 3, 29}};
  for (const Attribute& a : kAttributes) {
    glEnableVertexAttribArray(a.location);
    glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<void*>(offset + a.floats * sizeof(float)));
    // Advances once per instance instead of once per vertex, so all vertices of a mesh read the
    // same values.
    glVertexAttribDivisor(a.location, 1);
  }
}

void GlDevice::DrawUnlit(const RenderFrame& frame) {
  if (frame.unlit.empty()) return;
  glUseProgram(unlit_.id);
  Mat4 viewProjection = frame.projection * frame.view;
  // The vertices are already in world space, so one matrix serves all lines and particles in a
  // single call.
  glUniformMatrix4fv(unlit_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
  glBindVertexArray(unlitVao_);
  glBindBuffer(GL_ARRAY_BUFFER, unlitVbo_);
  // The buffer was bound just above: Stream writes to whatever is bound to the target.
  Stream(GL_ARRAY_BUFFER, frame.unlit.size() * sizeof(UnlitVertex), frame.unlit.data(), unlitVboBytes_);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(frame.unlit.size()));
}

// Stretches the scene texture over the output when the two do not match one to one. It reads
// scene_, which PrepareTargets keeps in exactly that case.
void GlDevice::Composite(const RenderFrame& frame, Name output) {
  glBindFramebuffer(GL_FRAMEBUFFER, output);
  glViewport(0, 0, frame.drawableWidth, frame.drawableHeight);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glUseProgram(composite_.id);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, scene_.color);
  glUniform1i(composite_.Uniform("uScene"), 0);
  // The vignette strength is 0 below quality 2.
  glUniform1f(composite_.Uniform("uVignette"), frame.quality >= 2 ? kVignette : 0.0f);
  glBindVertexArray(emptyVao_);
  // The viewport above still spans the whole output, so the scissor only leaves rows out and does
  // not shift or squeeze the picture.
  ScissorToSceneBand(frame, frame.drawableWidth, frame.drawableHeight);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDisable(GL_SCISSOR_TEST);
}

void GlDevice::BuildUiVertices(const std::vector<UiDrawQuad>& quads) {
  uiVertices_.clear();
  uiVertices_.reserve(quads.size() * 4 * kUiFloats);
  for (const UiDrawQuad& d : quads) {
    const UiQuad& q = d.quad;
    // Texture and local coordinates follow the order of the quad's corners: min, then max x with
    // min y, then max, then min x with max y.
    const Vec2 uv[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
    const Vec2 local[4] = {d.localMin, {d.localMax.x, d.localMin.y}, d.localMax, {d.localMin.x, d.localMax.y}};
    // See the UI vertex shader: 1 when the texture gives coverage only, 2 for a plain quad.
    const float code = static_cast<float>((q.alphaTexture ? 1 : 0) + (q.texture == 0 ? 2 : 0));
    for (int i = 0; i < 4; ++i) {
      // The colour, size, fill and clip values are repeated at all four corners, so they reach the
      // fragment shader constant across the quad. Clipping this way needs no scissor change and so
      // does not split a batch.
      const float v[kUiFloats] = {q.corners[i].x, q.corners[i].y, uv[i].x, uv[i].y,
                                  q.color.r, q.color.g, q.color.b, q.color.a,
                                  local[i].x, local[i].y, d.size.x, d.size.y,
                                  q.cornerRadius, static_cast<float>(q.fill), Clamp01(q.fillAmount), code,
                                  q.clip.x, q.clip.y, q.clip.width, q.clip.height};
      uiVertices_.insert(uiVertices_.end(), v, v + kUiFloats);
    }
  }
}

// The stream buffers keep their storage from frame to frame and only grow: a frame's data
// replaces the last one's in place.
void GlDevice::Stream(unsigned target, size_t bytes, const void* data, size_t& capacity) {
  // Each buffer has its own capacity counter, in bytes. With a capacity of 1000, a request for
  // 1100 allocates 2000 and one for 5000 allocates 5000, so slow growth does not reallocate each
  // frame.
  if (bytes > capacity) {
    capacity = std::max(bytes, capacity * 2);
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

void GlDevice::DrawUi(const RenderFrame& frame) {
  const std::vector<UiDrawQuad>& quads = frame.uiQuads;
  if (quads.empty()) return;
  BuildUiVertices(quads);
  // Bound before the index upload below, since the element buffer binding belongs to this vertex
  // array.
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  Stream(GL_ARRAY_BUFFER, uiVertices_.size() * sizeof(float), uiVertices_.data(), uiVboBytes_);
  // The indices depend only on the number of quads, so the buffer is rewritten only when a frame
  // has more than any before.
  if (uiIndexQuads_ < quads.size()) {
    uiIndexQuads_ = std::max(quads.size(), uiIndexQuads_ * 2);
    std::vector<GLuint> indices;
    indices.reserve(uiIndexQuads_ * 6);
    for (GLuint q = 0; q < uiIndexQuads_; ++q)
      for (GLuint k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
  }
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  // Starts empty, so the first batch sets its program and uniforms for this frame; values left
  // from an earlier frame are not relied on.
  Program* current = nullptr;
  TextureId bound = 0;  // binds as UiBatcher::TextureBinds counts them
  for (const UiBatch& batch : frame.uiBatches) {
    Program& program = UiProgram(batch.features);
    if (&program != current) UseUiProgram(program, frame);
    current = &program;
    if ((batch.features & UiBatch::kTextured) && batch.texture != bound) {
      glBindTexture(GL_TEXTURE_2D, TextureName(batch.texture));
      bound = batch.texture;
    }
    // Batches are drawn in list order, so later quads lie over earlier ones. The offset is in
    // bytes: a batch from quad 10 starts at 10 x 6 x 4 = 240.
    glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<size_t>(batch.firstQuad) * 6 * sizeof(GLuint)));
  }
  glDisable(GL_BLEND);
}

GlDevice::Program& GlDevice::UiProgram(int features) {
  // Features outside the table are held to its ends, so the lookup cannot leave the array.
  return uiPrograms_[static_cast<size_t>(std::clamp(features, 0, UiBatch::kVariants - 1))];
}

// Called at each change of program, because every UI variant keeps its own copy of these uniforms.
void GlDevice::UseUiProgram(Program& program, const RenderFrame& frame) {
  glUseProgram(program.id);
  glUniform2f(program.Uniform("uWindow"), static_cast<float>(frame.windowWidth), static_cast<float>(frame.windowHeight));
  glUniform1f(program.Uniform("uPixelRatio"), frame.pixelRatio);
  glUniform1f(program.Uniform("uDrawableHeight"), static_cast<float>(frame.drawableHeight));
  glUniform1i(program.Uniform("uTexture"), 0);
}

// Draws the last frame again into a texture of its own instead of reading the window, whose back
// buffer has no defined content after a swap. A texture released since that frame shows as white.
// Gives nothing before the first DrawFrame.
std::optional<Image> GlDevice::CaptureFrame(const RenderFrame& last) {
  if (!framePresent_) return std::nullopt;
  ResizeTarget(capture_, last.drawableWidth, last.drawableHeight, 0, false, true);
  glBindFramebuffer(GL_FRAMEBUFFER, capture_.fbo);
  // A frame writes only the scene band and the UI, so the target is first given a defined content.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  DrawFrameInto(last, capture_.fbo);
  Image image(capture_.width, capture_.height);
  std::vector<uint8_t> rows(image.rgba.size());
  // DrawFrameInto ends with framebuffer 0 bound, so the capture target is bound again for reading.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, capture_.fbo);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  CheckErrors("screenshot");
  size_t stride = static_cast<size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y)  // GL rows run bottom to top
    std::memcpy(image.Pixel(0, y), &rows[static_cast<size_t>(image.height - 1 - y) * stride], stride);
  return image;
}

void GlDevice::CheckErrors(const char* stage) {
  // Reading the error also clears it in GL, so an old error is not blamed on a later stage; the
  // stage is the last checkpoint reached, not the exact call.
  GLenum error = glGetError();
  if (error == GL_NO_ERROR || reportedError_) return;
  reportedError_ = true;  // once: a broken driver would otherwise flood the log every frame
  Log::Error(std::string("OpenGL error ") + std::to_string(error) + " during " + stage);
}

}  // namespace engine

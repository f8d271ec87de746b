/*
 * Turns the live components of one engine into a flat RenderFrame that a device can draw without
 * touching the scene. Build fixes the sizes first, then the camera, whose view matrix the mesh
 * sorting needs, then the light, meshes, lines and particles, and last the UI. Lines and particles
 * share one triangle buffer. The UI list also tells which rows of the window stay uncovered, so
 * the device can skip the hidden part of the scene. The frame's buffers and one scratch buffer are
 * reused, so a builder must not build two frames at once.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/UiBatcher.h"

namespace engine {

namespace {

// Used when the scene has no light: soft, from above and in front.
constexpr Vec3 kDefaultLightDirection{0.3f, -1.0f, 0.5f};

// The view looks down -Z, so the sign is turned to make points ahead positive and farther ones
// larger.
float ViewDepth(const Mat4& view, Vec3 world) { return -view.MultiplyPoint(world).z; }

Vec3 AnyPerpendicular(Vec3 v) {
  Vec3 p = Cross(v, std::fabs(v.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0});
  return p.Normalized();
}

void PushTriangle(std::vector<UnlitVertex>& out, Vec3 a, Vec3 b, Vec3 c, Color color) {
  out.push_back({a, color});
  out.push_back({b, color});
  out.push_back({c, color});
}

}  // namespace

template <class T>
bool FrameBuilder::Draws(const T* component) const {
  // The registries hold the components of every engine in the process; without the first test one
  // engine would draw another's objects.
  return &component->engine() == &engine_ && component->IsActiveAndEnabled();
}

Camera* FrameBuilder::FindCamera() const {
  Camera* first = nullptr;
  for (Camera* c : ComponentRegistry<Camera>::All()) {
    if (!Draws(c)) continue;
    if (c->isMain()) return c;
    // Remembered only as a fallback, since a main camera may still follow in the registry.
    if (!first) first = c;
  }
  return first;
}

void FrameBuilder::Build(const FrameSettings& s, const UiDrawList& ui, RenderFrame& frame) const {
  // Sizes are held to at least 1, because ratios such as the pixel ratio divide by them.
  frame.drawableWidth = std::max(1, s.drawableWidth);
  frame.drawableHeight = std::max(1, s.drawableHeight);
  frame.windowWidth = std::max(1, s.windowWidth);
  frame.windowHeight = std::max(1, s.windowHeight);
  frame.pixelRatio = static_cast<float>(frame.drawableWidth) / static_cast<float>(frame.windowWidth);
  float scale = Clamp(s.renderScale, 0.1f, 1.0f);
  // Rounded up, so a small scale never gives an empty target: 450 pixels at 0.33 are 148.5 and
  // become 149.
  frame.sceneWidth = std::max(1, static_cast<int>(std::ceil(static_cast<float>(frame.drawableWidth) * scale)));
  frame.sceneHeight = std::max(1, static_cast<int>(std::ceil(static_cast<float>(frame.drawableHeight) * scale)));
  frame.quality = std::clamp(s.quality, 0, 2);
  // Clearing keeps the vectors' storage, so a steady scene soon stops allocating.
  frame.opaque.clear();
  frame.transparent.clear();
  frame.unlit.clear();
  frame.lineCount = frame.particleCount = 0;
  frame.hasCamera = false;

  // Without a camera the matrices, background and light keep the values of an earlier frame, so a
  // reader must check hasCamera before using them.
  if (const Camera* camera = FindCamera()) {
    AddCamera(*camera, frame);
    AddLight(frame);
    AddMeshes(*camera, frame);
    AddLines(*camera, frame);
    AddParticles(*camera, frame);
  }
  // Only the address is kept: the list must outlive each use of frame.ui.
  frame.ui = &ui;
  // Prepare fills uiQuads, which Batch then groups, so their order matters.
  UiBatcher::Prepare(ui, static_cast<float>(frame.windowWidth), static_cast<float>(frame.windowHeight), frame.uiQuads);
  UiBatcher::Batch(frame.uiQuads, frame.uiBatches);
  FindSceneBand(ui, frame);
}

namespace {

struct Span {
  float from, to;
};

// The rows a quad paints fully opaque across the whole window width; false when none. Only plain
// untextured quads count (a texture may hold transparency); a rounded quad spans the width only
// between its corners, and its anti-aliased edge is left out.
bool OpaqueFullWidthRows(const UiQuad& q, float width, Span& rows) {
  if (q.texture != 0 || q.alphaTexture || q.color.a < 1.0f || q.fill != FillMethod::None) return false;
  const Vec2* c = q.corners;
  // The corners run around the quad, 0 to 1 along one edge and 3 to 2 along the opposite one. The
  // comparisons are exact; a quad that is off by a hair is refused, which costs only some saved
  // drawing.
  if (c[0].y != c[1].y || c[0].x != c[3].x || c[2].y != c[3].y || c[1].x != c[2].x) return false;  // turned
  const float x0 = std::max(std::min(c[0].x, c[1].x), q.clip.x);
  const float x1 = std::min(std::max(c[0].x, c[1].x), q.clip.x + q.clip.width);
  // What counts is the part left after clipping: a quad wider than the window but clipped short of
  // either side leaves scene visible there.
  if (x0 > 0 || x1 < width) return false;
  const float h = std::fabs(c[3].y - c[0].y), w = std::fabs(c[1].x - c[0].x);
  const float radius = std::min(q.cornerRadius, 0.5f * std::min(w, h));
  // A quad from y = 600 to 800 with radius 12 has an inset of 13 and so covers rows 613 to 787.
  const float inset = radius > 0 ? radius + 1.0f : 0.0f;
  rows.from = std::max(std::min(c[0].y, c[3].y) + inset, q.clip.y);
  rows.to = std::min(std::max(c[0].y, c[3].y) - inset, q.clip.y + q.clip.height);
  return rows.to > rows.from;
}

}  // namespace

// Finds the rows between what is covered from the top edge and what is covered from the bottom
// edge. In a window 800 high, spans 0 to 100, 90 to 150 and 500 to 800 leave the band 150 to 500.
// A covered strip in the middle that touches neither chain is ignored, as the band is one piece.
void FrameBuilder::FindSceneBand(const UiDrawList& ui, RenderFrame& frame) {
  const float width = static_cast<float>(frame.windowWidth), height = static_cast<float>(frame.windowHeight);
  std::vector<Span> covered;
  Span rows{};
  for (const UiQuad& q : ui.quads)
    if (OpaqueFullWidthRows(q, width, rows)) covered.push_back(rows);
  // Sorted by start, one pass down is enough: once a span starts below the covered part, there is
  // a gap that no later span can close.
  std::sort(covered.begin(), covered.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
  float top = 0;  // covered from the top edge down to here
  for (const Span& s : covered)
    if (s.from <= top) top = std::max(top, s.to);
  float bottom = height;  // covered from here down to the bottom edge
  // Going back through the same order also works upwards. A span skipped because it ends too early
  // starts no higher than the ones still to come, so it could not have extended the cover further
  // than they do.
  for (auto it = covered.rbegin(); it != covered.rend(); ++it)
    if (it->to >= bottom) bottom = std::min(bottom, it->from);
  frame.sceneBandTop = std::min(top, height);
  // When the panels cover the whole window, bottom can end above top; this makes the band empty
  // instead of negative.
  frame.sceneBandBottom = std::max(bottom, frame.sceneBandTop);
}

void FrameBuilder::AddCamera(const Camera& camera, RenderFrame& frame) const {
  frame.hasCamera = true;
  frame.view = camera.worldToCameraMatrix();
  frame.projection = camera.projectionMatrix();
  // A solid background is a gradient with equal ends, so the device needs a single way to draw it.
  bool gradient = camera.background == CameraBackground::Gradient;
  frame.backgroundTop = gradient ? camera.gradientTop : camera.backgroundColor;
  frame.backgroundBottom = gradient ? camera.gradientBottom : camera.backgroundColor;
}

void FrameBuilder::AddLight(RenderFrame& frame) const {
  // Only the first active light in registry order is used; further lights have no effect.
  for (const Light* light : ComponentRegistry<Light>::All()) {
    if (!Draws(light)) continue;
    frame.lightDirection = light->direction().Normalized();
    frame.lightColor = light->color;
    frame.lightIntensity = light->intensity;
    frame.ambient = light->ambient;
    return;
  }
  frame.lightDirection = kDefaultLightDirection.Normalized();
  frame.lightColor = Light::kDefaultColor;
  frame.lightIntensity = Light::kDefaultIntensity;
  frame.ambient = Light::kDefaultAmbient;
}

void FrameBuilder::AddMeshes(const Camera&, RenderFrame& frame) const {
  for (const MeshRenderer* r : ComponentRegistry<MeshRenderer>::All()) {
    if (!Draws(r)) continue;
    MeshDraw draw{r->primitive, r->transform().localToWorld(), r->material.color, r->material.emission,
                  r->material.texture};
    (draw.color.a < 1.0f ? frame.transparent : frame.opaque).push_back(draw);
  }
  GroupByPrimitive(frame.opaque);
  const Mat4& view = frame.view;
  // Blending needs the farthest first. Depth is taken at each mesh's origin, and the stable sort
  // keeps registry order for equal depths, so they do not swap from frame to frame.
  std::stable_sort(frame.transparent.begin(), frame.transparent.end(), [&](const MeshDraw& a, const MeshDraw& b) {
    return ViewDepth(view, a.model.MultiplyPoint({})) > ViewDepth(view, b.model.MultiplyPoint({}));
  });
}

// Opaque draws are grouped by mesh, in their order otherwise, so a device draws each group as
// one instanced call; the depth test makes their order invisible. A counting pass: the draws
// are large, and a comparison sort moves them many times.
void FrameBuilder::GroupByPrimitive(std::vector<MeshDraw>& draws) const {
  // Each count is stored one place up, so that the running sum turns start[k] into the first slot
  // of kind k. For kinds 2, 0, 2 the starts of kinds 0, 1 and 2 are 0, 1 and 1, and the draws land
  // in slots 1, 0 and 2.
  std::array<size_t, kPrimitiveTypeCount + 1> start{};
  for (const MeshDraw& d : draws) ++start[static_cast<size_t>(d.primitive) + 1];
  for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  grouped_.resize(draws.size());
  for (const MeshDraw& d : draws) grouped_[start[static_cast<size_t>(d.primitive)]++] = d;
  // Swapping hands the old storage to the scratch buffer, so neither side allocates again until a
  // frame has more draws.
  draws.swap(grouped_);
}

void FrameBuilder::AddLines(const Camera& camera, RenderFrame& frame) const {
  Vec3 eye = camera.transform().position();
  for (const LineRenderer* line : ComponentRegistry<LineRenderer>::All()) {
    // A line needs two points to have a direction; shorter ones are not counted either.
    if (!Draws(line) || line->positionCount() < 2) continue;
    AppendRibbon(line->WorldPoints(), line->width, line->color, eye, frame.unlit);
    ++frame.lineCount;
  }
}

void FrameBuilder::AddParticles(const Camera& camera, RenderFrame& frame) const {
  Quat rotation = camera.transform().rotation();
  // One pair of axes serves every particle, so all billboards lie parallel to the image plane
  // instead of each turning to the eye.
  Vec3 right = rotation * Vec3{1, 0, 0}, up = rotation * Vec3{0, 1, 0};
  for (const ParticleBurst* burst : ComponentRegistry<ParticleBurst>::All()) {
    if (!Draws(burst)) continue;
    for (const Particle& p : burst->particles()) {
      AppendBillboard(p.position, burst->size, burst->ColorAt(p), right, up, frame.unlit);
      ++frame.particleCount;
    }
  }
}

// Appends (n - 1) x 6 vertices for n points, so 3 points give 12. Neighbouring segments share
// their left and right points, which leaves no gap at the bends.
void FrameBuilder::AppendRibbon(const std::vector<Vec3>& points, float width, Color color, Vec3 eye,
                                std::vector<UnlitVertex>& out) {
  const size_t n = points.size();
  if (n < 2) return;
  std::vector<Vec3> left(n), right(n);
  Vec3 lastSide{0, 1, 0};
  for (size_t i = 0; i < n; ++i) {
    // Inner points take the direction from the previous to the next point, and the ends use their
    // only neighbour, so a bend is spread over both segments.
    Vec3 tangent = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
    // At right angles both to the line and to the direction towards the eye, which turns the
    // ribbon's flat side to the camera.
    Vec3 side = Cross(tangent, eye - points[i]);
    if (side.Length() > 1e-9f) side = side.Normalized();
    else side = tangent.Length() > 1e-9f ? AnyPerpendicular(tangent) : lastSide;
    // Kept for a point that coincides with its neighbours and so has no direction of its own.
    lastSide = side;
    left[i] = points[i] - side * (width * 0.5f);
    right[i] = points[i] + side * (width * 0.5f);
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    PushTriangle(out, left[i], right[i], right[i + 1], color);
    PushTriangle(out, left[i], right[i + 1], left[i + 1], color);
  }
}

// Expects right and up to be of unit length; size is the full edge, so each side reaches half of
// it from the centre.
void FrameBuilder::AppendBillboard(Vec3 c, float size, Color color, Vec3 right, Vec3 up,
                                   std::vector<UnlitVertex>& out) {
  Vec3 r = right * (size * 0.5f), u = up * (size * 0.5f);
  PushTriangle(out, c - r - u, c + r - u, c + r + u, color);
  PushTriangle(out, c - r - u, c + r + u, c - r + u, color);
}

RenderStats FrameBuilder::Count(const RenderFrame& frame) {
  RenderStats s;
  s.meshes = static_cast<int>(frame.opaque.size() + frame.transparent.size());
  // Triangles are counted per mesh draw, so instancing lowers the draw calls below but not this
  // figure.
  for (const auto* list : {&frame.opaque, &frame.transparent})
    for (const MeshDraw& d : *list) s.triangles += GetPrimitiveMesh(d.primitive).triangleCount();
  s.lines = frame.lineCount;
  s.particles = frame.particleCount;
  s.uiQuads = static_cast<int>(frame.uiQuads.size());
  s.uiBatches = static_cast<int>(frame.uiBatches.size());
  s.textureBinds = UiBatcher::TextureBinds(frame.uiBatches);
  // The background, the shared buffer of lines and particles, and the compositing pass are one
  // call each when they happen.
  int background = frame.hasCamera ? 1 : 0;
  int unlit = frame.unlit.empty() ? 0 : 1;
  int composite = frame.SceneFitsWindow() ? 0 : 1;
  // Meshes are drawn instanced, one call per run of the same primitive.
  int meshRuns = 0;
  for (const auto* list : {&frame.opaque, &frame.transparent})
    for (size_t i = 0; i < list->size(); ++i)
      if (i == 0 || (*list)[i].primitive != (*list)[i - 1].primitive) ++meshRuns;
  s.drawCalls = background + meshRuns + unlit + s.uiBatches + composite;
  return s;
}

}  // namespace engine

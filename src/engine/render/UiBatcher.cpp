#include "engine/render/UiBatcher.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The corners are an upright rectangle, its first corner at its top-left, top-right, ... in
// some mirror image: the quad's own axes run along the window's.
bool Upright(const UiQuad& q) {
  const Vec2* c = q.corners;
  return c[0].y == c[1].y && c[3].y == c[2].y && c[0].x == c[3].x && c[1].x == c[2].x;
}

struct Box {
  float x0, y0, x1, y1;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool Contains(const Box& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
};

Box Bounds(const UiQuad& q) {
  Box b{q.corners[0].x, q.corners[0].y, q.corners[0].x, q.corners[0].y};
  for (const Vec2& p : q.corners) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Cuts an upright quad along one axis to [lo, hi] (window pixels) and `keep` (the kept share of
// its own axis, from `from` to `to`); a and b are its two edges on that axis. Returns the kept
// share as [from, to] of the quad's own axis and the new edges; false when nothing is left.
bool CutAxis(float a, float b, float lo, float hi, float keepFrom, float keepTo, float& from, float& to, float& newA,
             float& newB) {
  if (a == b) return false;
  // Edge positions for the kept share, then clamped into the window range.
  float ka = Lerp(a, b, keepFrom), kb = Lerp(a, b, keepTo);
  newA = std::clamp(ka, lo, hi);
  newB = std::clamp(kb, lo, hi);
  if (newA == newB) return false;
  from = keepFrom == 0 && newA == a ? 0.0f : (newA - a) / (b - a);
  to = keepTo == 1 && newB == b ? 1.0f : (newB - a) / (b - a);
  return to > from;
}

// Cuts an upright quad to `clip` and its straight fill; false when nothing of it is left.
bool CutUpright(const Box& clip, UiDrawQuad& d) {
  UiQuad& q = d.quad;
  float keepX0 = 0, keepX1 = 1, keepY0 = 0, keepY1 = 1;
  if (q.fill == FillMethod::Horizontal) keepX1 = Clamp01(q.fillAmount);
  if (q.fill == FillMethod::Vertical) keepY0 = 1 - Clamp01(q.fillAmount);
  float s0, s1, t0, t1, x0, x1, y0, y1;
  if (!CutAxis(q.corners[0].x, q.corners[1].x, clip.x0, clip.x1, keepX0, keepX1, s0, s1, x0, x1)) return false;
  if (!CutAxis(q.corners[0].y, q.corners[3].y, clip.y0, clip.y1, keepY0, keepY1, t0, t1, y0, y1)) return false;
  if (q.fill != FillMethod::Radial360) q.fill = FillMethod::None;
  const Vec2 uvMin = q.uvMin, uvMax = q.uvMax;
  q.uvMin = {Lerp(uvMin.x, uvMax.x, s0), Lerp(uvMin.y, uvMax.y, t0)};
  q.uvMax = {Lerp(uvMin.x, uvMax.x, s1), Lerp(uvMin.y, uvMax.y, t1)};
  q.corners[0] = {x0, y0};
  q.corners[1] = {x1, y0};
  q.corners[2] = {x1, y1};
  q.corners[3] = {x0, y1};
  const Vec2 localMin = d.localMin, localMax = d.localMax;
  d.localMin = {Lerp(localMin.x, localMax.x, s0), Lerp(localMin.y, localMax.y, t0)};
  d.localMax = {Lerp(localMin.x, localMax.x, s1), Lerp(localMin.y, localMax.y, t1)};
  return true;
}

// Where a quad paints every pixel opaque in one plain colour, as one or two boxes (none when it
// may let anything through): what lies under them and was drawn before cannot show. A rounded
// quad is opaque only away from its corners and from its anti-aliased edge: a pixel a window
// pixel inside an edge, and the radius away from the other axis's edges, has full coverage.
int OpaqueCores(const UiDrawQuad& d, Box cores[2]) {
  const UiQuad& q = d.quad;
  if (d.shaderCut || !Upright(q) || q.texture != 0 || q.alphaTexture || q.color.a < 1.0f ||
      q.fill != FillMethod::None)
    return 0;
  const Box box = Bounds(q);
  const float radius = UiBatcher::Radius(d);
  if (radius <= 0) {
    cores[0] = box;
    return 1;
  }
  constexpr float kEdge = 1.0f;
  const float inset = std::max(radius, kEdge);
  cores[0] = {box.x0 + kEdge, box.y0 + inset, box.x1 - kEdge, box.y1 - inset};
  cores[1] = {box.x0 + inset, box.y0 + kEdge, box.x1 - inset, box.y1 - kEdge};
  return 2;
}

// Later opaque boxes large enough to hide much; a few dozen are enough for panels and
// full-screen covers, and keep the test cheap.
constexpr float kOccluderArea = 1024.0f;
constexpr size_t kMaxOccluders = 32;
// A quad is cut around a box only where that saves this many pixels, and into at most so many
// pieces: many small quads would cost more to set up than their pixels.
constexpr float kWorthCutting = 256.0f;
constexpr size_t kMaxPieces = 12;

float Area(const Box& b) { return b.empty() ? 0.0f : (b.x1 - b.x0) * (b.y1 - b.y0); }

Box Overlap(const Box& a, const Box& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Replaces the pieces of an upright quad by what of them lies outside `hole`: up to four boxes
// each (above, below, left, right), cut from the piece with its coordinates in proportion.
void CutAround(const Box& hole, std::vector<UiDrawQuad>& pieces, std::vector<UiDrawQuad>& scratch) {
  scratch.clear();
  for (const UiDrawQuad& piece : pieces) {
    const Box box = Bounds(piece.quad);
    const Box o = Overlap(box, hole);
    if (Area(o) < kWorthCutting) {
      scratch.push_back(piece);
      continue;
    }
    const Box parts[4] = {{box.x0, box.y0, box.x1, o.y0},
                          {box.x0, o.y1, box.x1, box.y1},
                          {box.x0, o.y0, o.x0, o.y1},
                          {o.x1, o.y0, box.x1, o.y1}};
    for (const Box& part : parts) {
      if (part.empty()) continue;
      UiDrawQuad cut = piece;
      if (CutUpright(part, cut)) scratch.push_back(cut);
    }
  }
  pieces.swap(scratch);
}

// Leaves out what later opaque quads paint over: a quad wholly under one, or the parts of an
// upright quad under them. The pieces of a quad share their edges, so together they shade
// exactly the pixels the quad would have, less the hidden ones.
void DropHidden(std::vector<UiDrawQuad>& quads) {
  std::vector<Box> occluders;
  std::vector<UiDrawQuad> kept, pieces, scratch;
  kept.reserve(quads.size());
  for (size_t i = quads.size(); i-- > 0;) {
    const UiDrawQuad& d = quads[i];
    const Box box = Bounds(d.quad);
    const bool cuttable = !d.shaderCut && Upright(d.quad);
    // Most quads lie under no occluder: they are kept as they are, without making pieces.
    bool hidden = false, cut = false;
    for (const Box& o : occluders) {
      if (o.Contains(box)) {
        hidden = true;
        break;
      }
      if (!cuttable || Area(Overlap(box, o)) < kWorthCutting) continue;
      if (!cut) pieces.assign(1, d);
      cut = true;
      if (pieces.size() < kMaxPieces) CutAround(o, pieces, scratch);
    }
    // A hidden quad's own opaque cores lie inside the box that hides it: they hide nothing more.
    if (hidden) continue;
    if (cut) kept.insert(kept.end(), pieces.rbegin(), pieces.rend());
    else kept.push_back(d);
    Box cores[2];
    const int n = OpaqueCores(d, cores);
    for (int c = 0; c < n; ++c)
      if (occluders.size() < kMaxOccluders && Area(cores[c]) >= kOccluderArea) occluders.push_back(cores[c]);
  }
  std::reverse(kept.begin(), kept.end());
  quads.swap(kept);
}

uint8_t Features(const UiDrawQuad& d) {
  uint8_t f = 0;
  if (d.quad.texture != 0) f |= UiBatch::kTextured;
  if (UiBatcher::Radius(d) > 0) f |= UiBatch::kRounded;
  if (d.shaderCut) f |= UiBatch::kCut;
  return f;
}

}  // namespace

float UiBatcher::Radius(const UiDrawQuad& d) {
  return std::min(d.quad.cornerRadius, 0.5f * std::min(d.size.x, d.size.y));
}

void UiBatcher::Prepare(const UiDrawList& ui, float width, float height, std::vector<UiDrawQuad>& out) {
  out.clear();
  out.reserve(ui.quads.size());
  for (const UiQuad& q : ui.quads) {
    const Box clip{std::max(q.clip.x, 0.0f), std::max(q.clip.y, 0.0f), std::min(q.clip.x + q.clip.width, width),
                   std::min(q.clip.y + q.clip.height, height)};
    if (clip.empty()) continue;
    UiDrawQuad d;
    d.quad = q;
    d.size = {(q.corners[1] - q.corners[0]).Length(), (q.corners[3] - q.corners[0]).Length()};
    d.localMax = d.size;
    if (Upright(q)) {
      if (!CutUpright(clip, d)) continue;
    } else {
      const Box box = Bounds(q);
      if (box.x1 <= clip.x0 || box.x0 >= clip.x1 || box.y1 <= clip.y0 || box.y0 >= clip.y1) continue;
      d.shaderCut = !clip.Contains(box) || q.fill != FillMethod::None;
    }
    if (q.fill == FillMethod::Radial360) d.shaderCut = true;
    out.push_back(d);
  }
  DropHidden(out);
}

void UiBatcher::Batch(const std::vector<UiDrawQuad>& quads, std::vector<UiBatch>& out) {
  out.clear();
  for (int i = 0; i < static_cast<int>(quads.size()); ++i) {
    const UiDrawQuad& d = quads[static_cast<size_t>(i)];
    const uint8_t features = Features(d);
    const TextureId texture = d.quad.texture;
    UiBatch* batch = out.empty() ? nullptr : &out.back();
    // A quad cut by the shader starts a batch of its own program, so the costlier one covers
    // only the few quads that need it.
    const bool textureClash = texture != 0 && batch && batch->texture != 0 && batch->texture != texture;
    const bool cutChanges = batch && ((batch->features ^ features) & UiBatch::kCut) != 0;
    if (!batch || textureClash || cutChanges) {
      out.push_back({.firstQuad = i});
      batch = &out.back();
    }
    if (texture != 0) batch->texture = texture;
    batch->features |= features;
    ++batch->quadCount;
  }
}

int UiBatcher::TextureBinds(const std::vector<UiBatch>& batches) {
  int binds = 0;
  TextureId bound = 0;
  for (const UiBatch& b : batches) {
    if (!(b.features & UiBatch::kTextured) || b.texture == bound) continue;
    bound = b.texture;
    ++binds;
  }
  return binds;
}

}  // namespace engine

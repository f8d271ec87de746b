/*
 * Draws the icon sheet on the CPU. Small helpers return closures that measure signed distance,
 * BuildIcons combines them into coloured layers for each icon index, and Paint samples those
 * layers at texel centres and blends them into one cell. Draw does this once and then hands out
 * the same image. Uv uses the same column and row arithmetic that Draw uses to place cells, so the
 * two must change together.
 */
#include "engine/text/IconSheet.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace engine {

namespace {

// Shapes are signed distance functions over the unit cell (y down): negative inside. Coverage
// comes from the distance in pixels, which gives anti-aliased edges at any shape.
using Shape = std::function<float(Vec2)>;
// An Icon paints its layers in vector order, so a later layer covers an earlier one.
struct Layer { Color color; Shape shape; };
using Icon = std::vector<Layer>;

float Dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Shape Circle(Vec2 c, float r) { return [=](Vec2 p) { return (p - c).Length() - r; }; }
Shape Ring(Vec2 c, float r, float thickness) {
  // The band is centred on r: radius 0.27 with thickness 0.04 fills 0.25 to 0.29.
  return [=](Vec2 p) { return std::fabs((p - c).Length() - r) - thickness * 0.5f; };
}
Shape Box(Vec2 c, Vec2 half, float radius = 0) {
  return [=](Vec2 p) {
    // The rectangle is shrunk by the radius here and the radius is subtracted again at the end, so
    // rounding never grows the box beyond `half`. A radius equal to the smaller half extent gives
    // a capsule.
    Vec2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}
Shape Segment(Vec2 a, Vec2 b, float thickness) {
  return [=](Vec2 p) {
    Vec2 pa = p - a, ba = b - a;
    // Clamping keeps the nearest point between the two ends, which gives round caps. The ends must
    // differ, since their squared distance is the divisor.
    float h = Clamp01(Dot2(pa, ba) / Dot2(ba, ba));
    return (pa - ba * h).Length() - thickness * 0.5f;
  };
}
// The outline closes itself, as j starts at the last vertex, and either winding works. At least
// one vertex is required because v[0] seeds the distance, which stays squared until the final
// root.
Shape Polygon(std::vector<Vec2> v) {
  return [v = std::move(v)](Vec2 p) {
    float d = Dot2(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      Vec2 e = v[j] - v[i], w = p - v[i];
      Vec2 b = w - e * Clamp01(Dot2(w, e) / Dot2(e, e));
      d = std::min(d, Dot2(b, b));
      // The sign flips for each edge that a horizontal ray from p crosses, so an odd count means
      // inside. One comparison is >= and the other <, so a vertex shared by two edges is not
      // counted twice.
      bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}
Shape Union(std::initializer_list<Shape> shapes) {
  // The closure needs its own copy, because the array behind an initializer_list dies with the
  // call expression.
  std::vector<Shape> all(shapes);
  return [all](Vec2 p) {
    float d = 1e9f;
    for (const Shape& s : all) d = std::min(d, s(p));
    return d;
  };
}
// Negating b swaps its inside and outside, so the maximum keeps only points that are in a and not
// in b.
Shape Minus(Shape a, Shape b) { return [=](Vec2 p) { return std::max(a(p), -b(p)); }; }
Shape Clip(Shape a, Shape b) { return [=](Vec2 p) { return std::max(a(p), b(p)); }; }
Shape Mirror(Shape a) { return [=](Vec2 p) { return a({1 - p.x, p.y}); }; }
// Turns the sample point backwards, which turns the shape forwards about the cell centre. With one
// quarter turn, (0.5, 0.84) samples a at (0.84, 0.5), so the tip of a right arrow ends up pointing
// down.
Shape Rotate(Shape a, float quarterTurns) {
  return [=](Vec2 p) {
    float angle = quarterTurns * kPi * 0.5f;
    float c = std::cos(angle), s = std::sin(angle);
    Vec2 q = p - Vec2{0.5f, 0.5f};
    return a(Vec2{c * q.x + s * q.y, -s * q.x + c * q.y} + Vec2{0.5f, 0.5f});
  };
}

const Color kWhite = Color::White();
const Color kGold = Color::Hex(0xF5B82E), kGoldDark = Color::Hex(0xC98A10), kGoldLight = Color::Hex(0xFFD866);
const Color kFan = Color::Hex(0xB06AD9), kFanLight = Color::Hex(0xE59AC8);
const Color kGreen = Color::Hex(0x4CAF50), kGreenDark = Color::Hex(0x2E7D32), kGreenLight = Color::Hex(0x9CD89F);
const Color kRed = Color::Hex(0xF0506E), kNoteColor = Color::Hex(0x6A5ACD), kClockFace = Color::Hex(0x4FC3F7);

Shape Person(float x, float y, float s) {
  return Union({Circle({x, y - 0.17f * s}, 0.13f * s), Box({x, y + 0.2f * s}, {0.23f * s, 0.15f * s}, 0.13f * s)});
}
Shape ArrowRight() {
  // The shaft ends at x 0.62, inside the head that starts at 0.52, so no seam shows between them.
  return Union({Box({0.4f, 0.5f}, {0.22f, 0.08f}, 0.03f), Polygon({{0.52f, 0.22f}, {0.84f, 0.5f}, {0.52f, 0.78f}})});
}
Shape Triangle(Vec2 a, Vec2 b, Vec2 c) { return Polygon({a, b, c}); }
Shape StarShape(Vec2 c, float outer, float inner) {
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) {
    // Starts at -90 degrees, which is up with y down, and steps 36 degrees while alternating outer
    // and inner radius.
    float angle = -kPi / 2 + static_cast<float>(i) * kPi / 5;
    float r = i % 2 == 0 ? outer : inner;
    points.push_back({c.x + r * std::cos(angle), c.y + r * std::sin(angle)});
  }
  return Polygon(points);
}
Shape Gear() {
  Shape teeth = [](Vec2 p) {
    Vec2 q = p - Vec2{0.5f, 0.5f};
    float angle = std::atan2(q.y, q.x);
    // The cosine peaks eight times per turn, once per tooth. Scaling by 2.5 before clamping
    // flattens tips and gaps, and the result runs from 0 to 1, so the rim radius moves between
    // 0.31 and 0.41.
    float tooth = Clamp(std::cos(8 * angle) * 2.5f, -1.0f, 1.0f) * 0.5f + 0.5f;
    return q.Length() - (0.31f + 0.1f * tooth);
  };
  return Minus(teeth, Circle({0.5f, 0.5f}, 0.13f));
}
Shape HeartShape(Vec2 c, float s) {
  return Union({Circle({c.x - 0.12f * s, c.y - 0.08f * s}, 0.15f * s), Circle({c.x + 0.12f * s, c.y - 0.08f * s}, 0.15f * s),
                Polygon({{c.x - 0.262f * s, c.y - 0.005f * s}, {c.x + 0.262f * s, c.y - 0.005f * s}, {c.x, c.y + 0.3f * s}})});
}
Icon ClockIcon(Vec2 c, float r) {
  return {{kClockFace, Circle(c, r)},
          {kWhite, Circle(c, r * 0.78f)},
          {Color::Hex(0x37474F), Union({Segment(c, {c.x, c.y - r * 0.55f}, r * 0.14f), Segment(c, {c.x + r * 0.4f, c.y}, r * 0.14f)})}};
}

std::vector<Icon> BuildIcons() {
  // Entries that get no layers below stay empty and are painted as transparent cells.
  std::vector<Icon> icons(icon::kCount);
  icons[icon::kNote] = {{kNoteColor, Union({Circle({0.36f, 0.72f}, 0.14f), Segment({0.47f, 0.72f}, {0.47f, 0.18f}, 0.07f),
                                            Polygon({{0.44f, 0.15f}, {0.76f, 0.3f}, {0.76f, 0.44f}, {0.5f, 0.33f}})})}};
  icons[icon::kStar] = {{kGold, StarShape({0.5f, 0.53f}, 0.42f, 0.18f)}, {kGoldLight, StarShape({0.5f, 0.53f}, 0.24f, 0.1f)}};
  // The clip keeps only the ring above y 0.45, while the body starts at 0.43, so the shackle
  // overlaps the body slightly.
  icons[icon::kLock] = {{kWhite, Union({Minus(Box({0.5f, 0.64f}, {0.27f, 0.21f}, 0.05f),
                                             Union({Circle({0.5f, 0.6f}, 0.06f), Box({0.5f, 0.7f}, {0.025f, 0.08f})})),
                                       Clip(Ring({0.5f, 0.4f}, 0.16f, 0.08f), [](Vec2 p) { return p.y - 0.45f; })})}};
  icons[icon::kArrowRight] = {{kWhite, ArrowRight()}};
  icons[icon::kArrowLeft] = {{kWhite, Mirror(ArrowRight())}};
  // The sheet is drawn y down, so a quarter turn back points up.
  icons[icon::kArrowUp] = {{kWhite, Rotate(ArrowRight(), -1)}};
  icons[icon::kArrowDown] = {{kWhite, Rotate(ArrowRight(), 1)}};
  icons[icon::kTotalFans] = {{kFanLight, Person(0.27f, 0.5f, 0.75f)}, {kFanLight, Person(0.73f, 0.5f, 0.75f)},
                             {kFan, Person(0.5f, 0.55f, 1.0f)}};
  icons[icon::kCoin] = {{kGoldDark, Circle({0.5f, 0.5f}, 0.42f)},
                        {kGold, Circle({0.5f, 0.5f}, 0.36f)},
                        {kGoldLight, Ring({0.5f, 0.5f}, 0.27f, 0.04f)},
                        {kGoldDark, Box({0.5f, 0.5f}, {0.05f, 0.16f}, 0.04f)}};
  icons[icon::kFansPerHour] = {{kFan, Person(0.42f, 0.5f, 1.0f)}};
  // Appended after the person so that the clock covers it where they overlap.
  for (const Layer& layer : ClockIcon({0.72f, 0.72f}, 0.19f)) icons[icon::kFansPerHour].push_back(layer);
  icons[icon::kPlay] = {{kWhite, Triangle({0.3f, 0.18f}, {0.3f, 0.82f}, {0.82f, 0.5f})}};
  icons[icon::kPause] = {{kWhite, Union({Box({0.34f, 0.5f}, {0.1f, 0.3f}, 0.03f), Box({0.66f, 0.5f}, {0.1f, 0.3f}, 0.03f)})}};
  icons[icon::kStop] = {{kWhite, Box({0.5f, 0.5f}, {0.29f, 0.29f}, 0.05f)}};
  icons[icon::kNext] = {{kWhite, Union({Triangle({0.22f, 0.2f}, {0.22f, 0.8f}, {0.64f, 0.5f}), Box({0.72f, 0.5f}, {0.07f, 0.3f})})}};
  // Reads the layer stored for kNext, so that entry must be filled first.
  icons[icon::kPrevious] = {{kWhite, Mirror(icons[icon::kNext][0].shape)}};
  // The door reaches y 0.86, past the wall's lower edge at 0.84, so no sliver is left under the
  // opening.
  icons[icon::kHome] = {{kWhite, Minus(Union({Polygon({{0.5f, 0.14f}, {0.88f, 0.5f}, {0.12f, 0.5f}}), Box({0.5f, 0.64f}, {0.27f, 0.2f})}),
                                       Box({0.5f, 0.74f}, {0.08f, 0.12f}))}};
  icons[icon::kSettings] = {{kWhite, Gear()}};
  icons[icon::kCheck] = {{kWhite, Union({Segment({0.22f, 0.52f}, {0.42f, 0.72f}, 0.13f), Segment({0.42f, 0.72f}, {0.8f, 0.28f}, 0.13f)})}};
  // Back note, front note, ring, then a frame: the last layer subtracts a box 0.03 smaller on each
  // side, leaving only a thin border.
  icons[icon::kMoney] = {{kGreenDark, Box({0.46f, 0.44f}, {0.36f, 0.22f}, 0.04f)},
                         {kGreen, Box({0.54f, 0.56f}, {0.36f, 0.22f}, 0.04f)},
                         {kGreenLight, Ring({0.54f, 0.56f}, 0.1f, 0.04f)},
                         {kGreenLight, Minus(Box({0.54f, 0.56f}, {0.3f, 0.16f}, 0.02f), Box({0.54f, 0.56f}, {0.27f, 0.13f}))}};
  icons[icon::kHeart] = {{kRed, HeartShape({0.5f, 0.5f}, 1.3f)}};
  icons[icon::kCross] = {{kWhite, Union({Segment({0.25f, 0.25f}, {0.75f, 0.75f}, 0.13f), Segment({0.75f, 0.25f}, {0.25f, 0.75f}, 0.13f)})}};
  icons[icon::kPlus] = {{kWhite, Union({Box({0.5f, 0.5f}, {0.33f, 0.07f}, 0.03f), Box({0.5f, 0.5f}, {0.07f, 0.33f}, 0.03f)})}};
  icons[icon::kClock] = ClockIcon({0.5f, 0.5f}, 0.4f);
  // Here the clip keeps the part of the ring below y 0.42, the opposite half to the lock's
  // shackle.
  icons[icon::kMicrophone] = {{Color::Hex(0x607D8B), Union({Box({0.5f, 0.35f}, {0.13f, 0.22f}, 0.13f),
                                                           Clip(Ring({0.5f, 0.4f}, 0.22f, 0.05f), [](Vec2 p) { return 0.42f - p.y; }),
                                                           Segment({0.5f, 0.62f}, {0.5f, 0.8f}, 0.05f),
                                                           Segment({0.35f, 0.82f}, {0.65f, 0.82f}, 0.06f)})}};
  icons[icon::kLevel] = {{Color::Hex(0x42A5F5), Circle({0.5f, 0.5f}, 0.42f)}, {kWhite, Rotate(ArrowRight(), -1)}};
  icons[icon::kFans] = {{kFan, Person(0.45f, 0.52f, 1.1f)}, {kRed, HeartShape({0.76f, 0.3f}, 0.45f)}};
  return icons;
}

// cellX and cellY count cells, not pixels. Every texel of the cell is written, including empty
// ones.
void Paint(Image& sheet, int cellX, int cellY, const Icon& icon) {
  const float cell = static_cast<float>(IconSheet::kCell);
  for (int y = 0; y < IconSheet::kCell; ++y) {
    for (int x = 0; x < IconSheet::kCell; ++x) {
      Vec2 p{(static_cast<float>(x) + 0.5f) / cell, (static_cast<float>(y) + 0.5f) / cell};
      float r = 0, g = 0, b = 0, a = 0;
      for (const Layer& layer : icon) {
        // Turns the distance into pixels and ramps over one pixel across the edge: 0.5 on the edge
        // itself, 1 from half a pixel inside, 0 from half a pixel outside.
        float coverage = Clamp01(0.5f - layer.shape(p) * cell) * layer.color.a;
        // Also keeps outA above zero for the divisions below.
        if (coverage <= 0) continue;
        // Source-over blending with straight alpha, hence the division by outA. Half coverage over
        // an opaque layer gives outA 1 and the average of both colours.
        float outA = coverage + a * (1 - coverage);
        r = (layer.color.r * coverage + r * a * (1 - coverage)) / outA;
        g = (layer.color.g * coverage + g * a * (1 - coverage)) / outA;
        b = (layer.color.b * coverage + b * a * (1 - coverage)) / outA;
        a = outA;
      }
      uint8_t* px = sheet.Pixel(cellX * IconSheet::kCell + x, cellY * IconSheet::kCell + y);
      // Transparent texels stay white so filtering at the edges never darkens a tinted icon.
      if (a <= 0) { px[0] = px[1] = px[2] = 255; px[3] = 0; continue; }
      px[0] = static_cast<uint8_t>(std::lround(r * 255));
      px[1] = static_cast<uint8_t>(std::lround(g * 255));
      px[2] = static_cast<uint8_t>(std::lround(b * 255));
      px[3] = static_cast<uint8_t>(std::lround(a * 255));
    }
  }
}

}  // namespace

const Image& IconSheet::Draw() {
  // A function-local static is built on the first call, and concurrent callers wait for it. The
  // returned reference stays valid until the program's statics are destroyed.
  static const Image sheet = [] {
    Image image(kColumns * kCell, kRows * kCell);
    std::vector<Icon> icons = BuildIcons();
    // Cells fill row by row: index 9 lands in column 1, row 1.
    for (int i = 0; i < icon::kCount; ++i) Paint(image, i % kColumns, i / kColumns, icons[i]);
    return image;
  }();
  return sheet;
}

void IconSheet::Uv(int index, Vec2& uvMin, Vec2& uvMax) {
  // The remainder keeps the sign of a negative index, so the count is added before a second
  // remainder: -1 becomes 31, and 33 becomes 1.
  index = ((index % icon::kCount) + icon::kCount) % icon::kCount;
  float col = static_cast<float>(index % kColumns), row = static_cast<float>(index / kColumns);
  // Index 25 is column 1, row 3, giving (0.125, 0.75) to (0.25, 1).
  uvMin = {col / kColumns, row / kRows};
  uvMax = {(col + 1) / kColumns, (row + 1) / kRows};
}

// Does not wrap as Uv does. The bound is the last index that has a drawing, so an icon added after
// it must move this bound.
bool IconSheet::Exists(int index) { return index >= 0 && index <= icon::kFans; }

}  // namespace engine

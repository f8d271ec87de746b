/*
 * Builds portraits and album covers out of coloured rounded shapes and recolours them later. The
 * builders name their child shapes, and the setters find those children again by name, so a
 * renamed child would silently keep its old colour. All offsets and sizes are fractions of the
 * requested size, which lets one drawing serve at different scales.
 */
#include "production/Artwork.h"

#include <array>

#include "engine/text/IconSheet.h"
#include "engine/ui/UiFactory.h"
#include "style/Theme.h"

namespace Artwork {

namespace ui = engine::ui;
using engine::Color;

namespace {

constexpr Color kSkin = Color::Hex(0xFFD9B8);
constexpr std::array<Color, 6> kAlbumColors{Color::Hex(0xFF8A65), Color::Hex(0x8FA8E0), Color::Hex(0x66BB8A),
                                            Color::Hex(0xB39DDB), Color::Hex(0xEC6F9A), Color::Hex(0xFFB74D)};

// Scales the three colour channels and keeps alpha; a factor of 1 leaves the colour unchanged.
Color Darker(Color c, float k) { return Color{c.r * k, c.g * k, c.b * k, c.a}; }

ui::Image* Shape(engine::GameObject& parent, const std::string& name, Color color, engine::Vec2 position,
                 engine::Vec2 size, float radius) {
  ui::Image* image = ui::CreateImage(parent, name, color, position, size, radius);
  // The shapes are decoration, so touches pass through to whatever control they are drawn on.
  image->raycastTarget = false;
  return image;
}

}  // namespace

ui::Image* Portrait(engine::GameObject& parent, const std::string& name, engine::Vec2 position, float size) {
  ui::Image* disc = Shape(parent, name, Theme::secondary, position, {size, size}, size * 0.5f);
  engine::GameObject& d = disc->gameObject();
  // Each corner radius is half of the shape's height, which gives round ends; the head, equal on
  // both sides, becomes a circle. At size 100 it is 40 wide with radius 20.
  Shape(d, "Shoulders", Darker(Theme::secondary, 0.7f), {0, -size * 0.3f}, {size * 0.66f, size * 0.36f}, size * 0.18f);
  Shape(d, "Head", kSkin, {0, size * 0.08f}, {size * 0.4f, size * 0.4f}, size * 0.2f);
  Shape(d, "Hair", Darker(Theme::textDark, 1.0f), {0, size * 0.24f}, {size * 0.42f, size * 0.14f}, size * 0.07f);
  return disc;
}

// Recolours the disc and derives the shoulders with the same 0.7 factor that Portrait uses. Head
// and hair keep their colours.
void SetPortrait(ui::Image& portrait, Color color) {
  portrait.color = color;
  if (engine::GameObject* shoulders = portrait.gameObject().Find("Shoulders"))
    if (auto* image = shoulders->GetComponent<ui::Image>()) image->color = Darker(color, 0.7f);
}

ui::Image* Album(engine::GameObject& parent, const std::string& name, engine::Vec2 position, float size) {
  ui::Image* cover = Shape(parent, name, kAlbumColors[0], position, {size, size}, Theme::radiusSmall);
  engine::GameObject& c = cover->gameObject();
  Shape(c, "Band", Darker(kAlbumColors[0], 0.85f), {0, -size * 0.32f}, {size, size * 0.36f}, Theme::radiusSmall);
  Shape(c, "Record", Theme::textDark, {size * 0.12f, size * 0.06f}, {size * 0.62f, size * 0.62f}, size * 0.31f);
  Shape(c, "Label", kAlbumColors[1], {size * 0.12f, size * 0.06f}, {size * 0.22f, size * 0.22f}, size * 0.11f);
  ui::Image* note = Theme::Icon(c, "Note", engine::icon::kNote, {-size * 0.3f, size * 0.3f}, size * 0.28f, Theme::textLight);
  note->raycastTarget = false;
  return cover;
}

// Picks colours by song id, counting from 1 and wrapping after six: song 6 has k = 5, so its cover
// takes entry 5 and its label entry (5 + 2) % 6 = 1. Ids of zero or less are treated as song 1,
// which also keeps the cast to size_t from seeing a negative number.
void SetAlbum(ui::Image& album, int32_t songId) {
  const size_t n = kAlbumColors.size();
  const size_t k = static_cast<size_t>(songId > 0 ? songId - 1 : 0);
  album.color = kAlbumColors[k % n];
  auto paint = [&album](const char* part, Color color) {
    if (engine::GameObject* o = album.gameObject().Find(part))
      if (auto* image = o->GetComponent<ui::Image>()) image->color = color;
  };
  paint("Band", Darker(kAlbumColors[k % n], 0.85f));
  paint("Label", kAlbumColors[(k + 2) % n]);
}

}  // namespace Artwork

#pragma once
// Portraits and album pictures drawn from the theme's shapes, so every song and musician has a
// face and a cover without bitmap assets.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace Artwork {

// A round portrait: coloured disc, shoulders and head. The disc is the returned image; its look
// follows the musician's colour (SetPortrait).
engine::ui::Image* Portrait(engine::GameObject& parent, const std::string& name, engine::Vec2 position, float size);
void SetPortrait(engine::ui::Image& portrait, engine::Color color);

// A square album cover with a record and a note; its colours follow the song (SetAlbum).
engine::ui::Image* Album(engine::GameObject& parent, const std::string& name, engine::Vec2 position, float size);
void SetAlbum(engine::ui::Image& album, int32_t songId);

}  // namespace Artwork

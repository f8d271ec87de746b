#pragma once
// Builds a canvas "Canvas" showing every widget over the render module's sample room.
namespace engine {
class Engine;
}

namespace gallery {

void BuildGallery(engine::Engine& engine);

}  // namespace gallery

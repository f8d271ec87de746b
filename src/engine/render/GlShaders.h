#pragma once
// GLSL 3.30 sources of the OpenGL renderer's programs.
#include <string>

namespace engine::gl_shaders {

extern const char* const kFullscreenVertex;  // one triangle over the target, vUv 0..1
extern const char* const kBackgroundFragment;
extern const char* const kCompositeFragment;
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragmentBody;  // after the two defines UiFragment puts first
// The UI program's fragment stage sampling `textures` (0..4) textures, with or without the
// radial fill.
std::string UiFragment(int textures, bool radial);

}  // namespace engine::gl_shaders

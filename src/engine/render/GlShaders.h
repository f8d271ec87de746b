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
extern const char* const kUiFragmentBody;  // after the defines UiFragment puts first
// The UI fragment shader for a batch's features (UiBatch::Feature bits).
std::string UiFragment(int features);

}  // namespace engine::gl_shaders

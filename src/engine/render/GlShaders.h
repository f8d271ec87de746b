#pragma once
// GLSL 3.30 sources of the OpenGL renderer's programs.
#include <string>

namespace engine::gl_shaders {

extern const char* const kFullscreenVertex;  // one triangle over the target at depth 1, vUv 0..1
extern const char* const kBackgroundFragment;
extern const char* const kCompositeFragment;
extern const char* const kMeshVertexBody;    // after the define MeshStage puts first
extern const char* const kMeshFragmentBody;
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragmentBody;  // after the defines UiFragment puts first
// The UI fragment shader for a batch's features (UiBatch::Feature bits).
std::string UiFragment(int features);
// A stage of the mesh program for shapes with a picture or for plain ones.
std::string MeshStage(const char* body, bool textured);

}  // namespace engine::gl_shaders

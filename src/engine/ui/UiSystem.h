#pragma once
// The UI's place in the frame. DispatchInput (before Update) lays the UI out and routes the
// pointer to it; LateFrame (after LateUpdate) lays it out again and builds the frame's quads
// into the renderer's UI list, or into its own list when there is no renderer (headless).
// The UI takes the pointer before the world: world pointer routing asks PointerCaptured() and
// pointerOverUi() and stays out when the UI has it (register UiSystem before the system that
// routes world pointers).
// Input comes from the one given, else the Platform's; with neither it keeps its own Input
// and turns its frame itself (tests feed it directly).
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/platform/Input.h"
#include "engine/render/UiDrawList.h"
#include "engine/text/Font.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiLayout.h"

namespace engine {
class Engine;
}

namespace engine::ui {

struct UiSystemOptions {
  Input* input = nullptr;
  // Empty: the default font (DejaVu Sans, or STUDIO_FONT).
  std::string fontPath;
  std::string boldFontPath;
};

class UiSystem : public EngineSystem {
 public:
  explicit UiSystem(Engine& engine, UiSystemOptions options = {});
  ~UiSystem() override;

  void DispatchInput() override;
  void LateFrame() override;

  Input& input();
  Vec2 screenSize();

  bool pointerOverUi() const { return events_.pointerOverUi(); }
  bool PointerCaptured(int fingerId = 0) const { return events_.PointerCaptured(fingerId); }
  EventSystem& events() { return events_; }

  // Lays out now and returns the topmost element under a window point (null when none).
  GameObject* Raycast(Vec2 screen);
  // Lays the UI out and lists its graphics (for hit tests and tools).
  const UiLayout& Layout();
  // Lays out and builds the quads of the frame into `out`.
  void BuildDrawList(UiDrawList& out);
  // When there is no renderer: the list as the UI stands now, made on request (the frame does
  // not make a list that nobody draws).
  const UiDrawList& drawList();
  // How many times the layout was built: it is kept while nothing it depends on changes.
  uint64_t layoutBuilds() const { return layout_.builds(); }

  Font& font();
  // The one texture of glyphs and icons: the font's atlas, with the icon sheet placed in it, so
  // the UI draws from a single texture.
  TextureId atlasTexture() const { return atlasTexture_; }
  // Where icon `index` lies in that texture.
  void IconUv(int index, Vec2& uvMin, Vec2& uvMax);

 private:
  void UploadTextures();
  Engine& engine_;
  UiSystemOptions options_;
  std::unique_ptr<Font> ownFont_;
  Input ownInput_;
  UiLayout layout_;
  EventSystem events_;
  UiDrawList ownList_;
  TextureId atlasTexture_ = 1;
  ImageRect icons_;  // the icon sheet's place in the atlas
  bool texturesMade_ = false;
  bool ownListStale_ = false;
  uint64_t uploadedAtlasVersion_ = 0;
  int uploadedAtlasHeight_ = 0;
};

}  // namespace engine::ui

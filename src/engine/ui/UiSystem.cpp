/*
 * Lays out the UI, routes input to it and turns its graphics into quads for the renderer or for a
 * list of its own. DispatchInput hands the event system the input and a refreshed layout;
 * LateFrame refreshes the layout again, builds the quads and uploads the atlas. Glyphs and icons
 * share the font's atlas, whose height and version decide what must be rebuilt or uploaded again.
 */
#include "engine/ui/UiSystem.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/IconSheet.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

UiSystem::UiSystem(Engine& engine, UiSystemOptions options) : engine_(engine), options_(std::move(options)) {
  // Reads the member because the parameter has been moved from. With no path ownFont_ stays null
  // and font() falls back to the default.
  if (!options_.fontPath.empty()) {
    ownFont_ = std::make_unique<Font>();
    ownFont_->Load(options_.fontPath, options_.boldFontPath);
  }
}

UiSystem::~UiSystem() = default;

Font& UiSystem::font() { return ownFont_ ? *ownFont_ : Font::Default(); }

Input& UiSystem::input() {
  if (options_.input) return *options_.input;
  if (Platform* platform = engine_.Get<Platform>()) return platform->input();
  return ownInput_;
}

Vec2 UiSystem::screenSize() {
  const Input& in = input();
  return {static_cast<float>(in.screenWidth()), static_cast<float>(in.screenHeight())};
}

namespace {
// Adds the time of one piece of UI work to the frame's layout cost.
class LayoutTimer {
 public:
  explicit LayoutTimer(Engine& engine) : engine_(engine), start_(std::chrono::steady_clock::now()) {}
  ~LayoutTimer() {
    engine_.frameCost().layoutMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  Engine& engine_;
  std::chrono::steady_clock::time_point start_;
};
}  // namespace

const UiLayout& UiSystem::Layout() {
  LayoutTimer timer(engine_);
  layout_.Refresh(engine_.scene(), screenSize());
  return layout_;
}

GameObject* UiSystem::Raycast(Vec2 screen) {
  const UiElement* e = Layout().Raycast(screen);
  return e ? &e->graphic->gameObject() : nullptr;
}

void UiSystem::DispatchInput() {
  Input& in = input();
  // Only the system's own Input has its frame begun here, before events are read from it; one from
  // the options or the Platform is left to its owner.
  if (&in == &ownInput_) ownInput_.BeginFrame();
  events_.Process(in, Layout());
}

void UiSystem::BuildDrawList(UiDrawList& out) {
  const UiLayout& layout = Layout();
  // Starts after Layout() has returned, because that call times itself and would otherwise be
  // counted twice.
  LayoutTimer timer(engine_);
  // A glyph atlas that grows while quads are made moves the texture coordinates of the ones
  // made before, so the list is made again (at most a few times: growth is bounded).
  for (int attempt = 0; attempt < 4; ++attempt) {
    int atlasHeight = font().atlas().height;
    out.Clear();
    for (const UiElement& e : layout.elements()) {
      Graphic& g = *e.graphic;
      if (!g.IsAlive()) continue;
      DrawContext context;
      context.placement = e.placement;
      Color tint = g.tint();
      // The alphas multiply: tint 0.8, canvas 0.5 and group 0.5 give 0.2. A result of zero or less
      // skips the graphic before it makes quads.
      context.multiply = {tint.r, tint.g, tint.b, tint.a * g.canvasAlpha() * e.groupAlpha};
      context.clip = e.clip;
      context.ui = this;
      if (context.multiply.a <= 0) continue;
      g.Populate(context, out.quads);
    }
    if (font().atlas().height == atlasHeight) break;
  }
}

void UiSystem::IconUv(int index, Vec2& uvMin, Vec2& uvMax) {
  IconSheet::Uv(index, uvMin, uvMax);
  // The sheet is placed on first use and its rectangle kept. The lambdas map sheet fractions to
  // atlas fractions: for a sheet at x 100, 200 wide, in an atlas 1000 wide, u 0.5 becomes (100 +
  // 100) / 1000 = 0.2.
  if (icons_.empty()) icons_ = font().Place("icons", IconSheet::Draw());
  if (icons_.empty()) return;
  const engine::Image& atlas = font().atlas();
  const float w = static_cast<float>(atlas.width), h = static_cast<float>(atlas.height);
  const auto x = [&](float u) { return (static_cast<float>(icons_.x) + u * static_cast<float>(icons_.width)) / w; };
  const auto y = [&](float v) { return (static_cast<float>(icons_.y) + v * static_cast<float>(icons_.height)) / h; };
  uvMin = {x(uvMin.x), y(uvMin.y)};
  uvMax = {x(uvMax.x), y(uvMax.y)};
}

void UiSystem::UploadTextures() {
  RenderSystem* render = engine_.Get<RenderSystem>();
  if (!render) return;
  const engine::Image& atlas = font().atlas();
  // A changed height needs a texture of the new size; a changed version at the same height only
  // rewrites the existing texture.
  if (!texturesMade_ || atlas.height != uploadedAtlasHeight_) {
    if (texturesMade_) render->ReleaseTexture(atlasTexture_);
    atlasTexture_ = render->CreateTexture(atlas);
    texturesMade_ = true;
  } else if (font().atlasVersion() != uploadedAtlasVersion_) {
    render->UpdateTexture(atlasTexture_, atlas);
  }
  uploadedAtlasVersion_ = font().atlasVersion();
  uploadedAtlasHeight_ = atlas.height;
}

void UiSystem::LateFrame() {
  if (RenderSystem* render = engine_.Get<RenderSystem>()) {
    // Texture ids must be known before quads carry them.
    if (!texturesMade_) UploadTextures();
    BuildDrawList(render->uiDrawList());
    UploadTextures();
    return;
  }
  // Headless nothing draws the list: it is made when someone asks for it.
  ownListStale_ = true;
}

const UiDrawList& UiSystem::drawList() {
  // The flag is set by headless late frames, so repeated calls between two of them share one
  // build.
  if (ownListStale_) BuildDrawList(ownList_);
  ownListStale_ = false;
  return ownList_;
}

}  // namespace engine::ui

/*
 * Measures finished frames, publishes a row whenever the window yields one, and toggles the
 * overlay. DispatchInput drives it all, while Show builds the canvas, panel and label on first use
 * and afterwards just switches the canvas on or off. Rows go to the CSV stream and, while the
 * overlay is shown, to the label.
 */
#include "engine/ui/FrameStatsSystem.h"

#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
constexpr const char* kCanvasName = "FrameStats";
// Two lines: one would run out of a phone-shaped window.
constexpr float kLabelHeight = 64;
}  // namespace

FrameStatsSystem::FrameStatsSystem(Engine& engine, std::filesystem::path csv) : engine_(engine) {
  if (csv.empty()) return;
  csv_.open(csv, std::ios::trunc);
  if (!csv_) {
    Log::Error("Frame statistics: cannot write " + csv.string());
    return;
  }
  csv_ << FrameStatsRow::CsvHeader() << '\n';
}

// Runs at the start of each frame's input, so the frame it sums up is the last finished one.
void FrameStatsSystem::DispatchInput() {
  const auto now = std::chrono::steady_clock::now();
  const int64_t frame = engine_.time().frameCount;
  // The first call only sets the baseline, and a repeated call within one frame adds nothing. The
  // row gets frame - 1 because the costs belong to the frame before this one.
  if (lastFrame_ >= 0 && frame > lastFrame_) {
    const double wall = std::chrono::duration<double>(now - lastWall_).count();
    if (auto row = window_.Add(engine_.lastFrameCost(), engine_.time().unscaledDeltaTime, wall, frame - 1))
      Publish(*row);
  }
  lastFrame_ = frame;
  lastWall_ = now;
  if (UiSystem* ui = engine_.Get<UiSystem>(); ui && ui->input().functionKeyPressed(kToggleKey)) Show(!shown_);
}

bool FrameStatsSystem::overlayShown() const { return shown_ && label_; }

void FrameStatsSystem::Show(bool shown) {
  shown_ = shown;
  // label_ is a Ref, so the overlay is built again if its label has been destroyed.
  if (shown && !label_) {
    Canvas* canvas = CreateCanvas(engine_.scene(), kCanvasName, SHRT_MAX);
    canvas->gameObject().hidden = true;
    // Keeps the overlay across scene changes.
    canvas->gameObject().DontDestroyOnLoad();
    Image* panel = CreateImage(canvas->gameObject(), "Panel", Color::Hex(0x1E1A2E, 0.78f), {0, 0}, {720, kLabelHeight});
    panel->raycastTarget = false;
    RectTransform& rect = panel->rectTransform();
    // Anchored to both top corners, so a width of 0 in sizeDelta means the full canvas width.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, kLabelHeight};
    Text* label = CreateText(panel->gameObject(), "Label", "", 22, {0, 0}, {0, 0}, Color::Hex(0xFFF4D6));
    label->rectTransform().Stretch(8);
    label->alignment = TextAnchor::MiddleLeft;
    label->wrap = false;
    label_.Reset(label);
  }
  // Climbs from label to panel to canvas; changing the nesting above requires changing this too.
  if (Text* label = label_.Get()) label->transform().parent()->parent()->gameObject().SetActive(shown);
}

void FrameStatsSystem::Publish(const FrameStatsRow& row) {
  // Flushing each row lets the file be read while the game runs.
  if (csv_) csv_ << row.Csv() << '\n' << std::flush;
  if (Text* label = label_.Get(); label && shown_) label->SetText(row.Summary());
}

}  // namespace engine::ui

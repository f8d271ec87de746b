/*
 * Plays pointer gestures into the engine's Input and steps a frame after each event, so the UI
 * handles one before the next arrives. Canvas points and object paths are first turned into window
 * points, then taps and drags are made of the same press, move and release helpers. The frame
 * stepper is shared by the whole process, not kept per engine.
 */
#include "engine/ui/UiTestDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RunLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// While this is empty StepUiFrames picks the default step, so installing an empty function
// restores it.
std::function<void(Engine&)> g_stepper;

Input* InputOf(Engine& engine) {
  // The UI system is asked first because it may read an Input other than the Platform's, and
  // events must land in the one it reads.
  if (UiSystem* ui = engine.Get<UiSystem>()) return &ui->input();
  if (Platform* platform = engine.Get<Platform>()) return &platform->input();
  return nullptr;
}

// Canvas-to-window mapping of the first root canvas (the reference layout when there is none).
Vec2 ScreenOf(Engine& engine, Vec2 canvas) {
  Vec2 screen = Canvas::kReferenceResolution;
  if (UiSystem* ui = engine.Get<UiSystem>()) screen = ui->screenSize();
  Vec2 reference = Canvas::kReferenceResolution;
  float match = Canvas::kExpand;
  // Only the first root canvas found sets the mapping; with several roots of different scale,
  // points are converted by that one.
  for (Canvas* c : engine.scene().FindObjectsOfType<Canvas>())
    if (c->isRootCanvas()) { reference = c->referenceResolution; match = c->matchWidthOrHeight; break; }
  float scale = Canvas::ScaleFor(screen, reference, match);
  // Flips y, as canvas y grows upwards and window y downwards. At scale 2 in a window 2560 high,
  // canvas (100, 200) becomes (200, 2560 - 400) = (200, 2160).
  return {canvas.x * scale, screen.y - canvas.y * scale};
}

void Inject(Engine& engine, int kind, Vec2 screen, int finger) {
  Input* input = InputOf(engine);
  if (!input) return;
  if (kind == 0) input->PointerDown(finger, screen);
  if (kind == 1) input->PointerMove(finger, screen);
  if (kind == 2) input->PointerUp(finger, screen);
}

void Down(Engine& e, Vec2 screen, int finger) { Inject(e, 0, screen, finger); StepUiFrames(e); }
void Move(Engine& e, Vec2 screen, int finger) { Inject(e, 1, screen, finger); StepUiFrames(e); }
void Up(Engine& e, Vec2 screen, int finger) { Inject(e, 2, screen, finger); StepUiFrames(e); }

void DragScreen(Engine& engine, Vec2 from, Vec2 to, float seconds, int finger) {
  // One move per frame, rounded up: 0.24 s is 14.4 frames, so 15 moves, and 17 frames with the
  // press and release. Zero seconds still gives 4 moves.
  int steps = std::max(4, static_cast<int>(std::ceil(seconds / kFrameSeconds)));
  Down(engine, from, finger);
  // Starts at 1 because the press already covered the starting point; the last step has progress
  // 1, so the pointer reaches the target before the release.
  for (int i = 1; i <= steps; ++i) Move(engine, Lerp(from, to, static_cast<float>(i) / steps), finger);
  Up(engine, to, finger);
}

bool IsUnder(GameObject* hit, GameObject* target) {
  // Walks from the hit object up through its parents, so a hit on a button's label counts as a hit
  // on the button. A null hit gives false.
  for (GameObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    if (o == target) return true;
  return false;
}

}  // namespace

void SetUiFrameStepper(std::function<void(Engine&)> stepper) { g_stepper = std::move(stepper); }

void StepUiFrames(Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (g_stepper) g_stepper(engine);
    else if (Platform* platform = engine.Get<Platform>()) RunOneFrame(engine, *platform, kFrameSeconds);
    else engine.Tick(kFrameSeconds);
  }
}

bool UiScreenCenter(Engine& engine, std::string_view path, Vec2& out) {
  GameObject* o = engine.scene().Find(path);
  auto* rt = o ? o->GetComponent<RectTransform>() : nullptr;
  // On failure `out` is left as it was.
  if (!rt) return false;
  out = rt->ScreenCenter();
  return true;
}

Vec2 CanvasToScreen(Engine& engine, Vec2 canvas) { return ScreenOf(engine, canvas); }

std::string WhyNotTappable(Engine& engine, std::string_view path) {
  std::string name(path);
  GameObject* o = engine.scene().Find(path);
  if (!o) return "'" + name + "' does not exist";
  if (!o->activeInHierarchy()) return "'" + name + "' is not shown";
  auto* rt = o->GetComponent<RectTransform>();
  if (!rt) return "'" + name + "' is not a UI element";
  // An object without a Selectable passes this check; whether it takes touches is left to the
  // raycast below.
  if (auto* selectable = o->GetComponent<Selectable>(); selectable && (!selectable->IsActiveAndEnabled() || !selectable->IsInteractable()))
    return "'" + name + "' is not interactable";
  UiSystem* ui = engine.Get<UiSystem>();
  if (!ui) return "no UI system";
  Vec2 centre = rt->ScreenCenter();
  // Raycast refreshes the layout first, so changes made since the last frame count in the answer.
  GameObject* hit = ui->Raycast(centre);
  if (!hit) return "nothing at the centre of '" + name + "' takes touches";
  if (!IsUnder(hit, o)) return "'" + name + "' is covered by '" + hit->Path() + "'";
  return {};
}

bool TapUi(Engine& engine, std::string_view path, std::string* why) {
  std::string reason = WhyNotTappable(engine, path);
  if (why) *why = reason;
  if (!reason.empty()) return false;
  // The centre is read once, before the press, so the release comes at the same point even if a
  // handler moves the object in between.
  Vec2 centre;
  UiScreenCenter(engine, path, centre);
  Down(engine, centre, 0);
  Up(engine, centre, 0);
  return true;
}

void PointerDownAt(Engine& engine, Vec2 canvas, int finger) { Down(engine, ScreenOf(engine, canvas), finger); }
void PointerMoveTo(Engine& engine, Vec2 canvas, int finger) { Move(engine, ScreenOf(engine, canvas), finger); }
void PointerUpAt(Engine& engine, Vec2 canvas, int finger) { Up(engine, ScreenOf(engine, canvas), finger); }

void DragUi(Engine& engine, Vec2 fromCanvas, Vec2 toCanvas, float seconds, int finger) {
  DragScreen(engine, ScreenOf(engine, fromCanvas), ScreenOf(engine, toCanvas), seconds, finger);
}

bool DragUiPath(Engine& engine, std::string_view from, std::string_view to, float seconds, std::string* why) {
  Vec2 a, b;
  // Both centres are found before any event is sent, so a failed call leaves the UI untouched.
  // Unlike TapUi, this does not check whether the objects are covered or interactable.
  if (!UiScreenCenter(engine, from, a) || !UiScreenCenter(engine, to, b)) {
    if (why) {
      // Asks for `from` again to learn which lookup failed; when both are missing, `from` is the
      // one named.
      std::string missing(UiScreenCenter(engine, from, a) ? to : from);
      *why = "'" + missing + "' is not a UI element";
    }
    return false;
  }
  if (why) why->clear();
  DragScreen(engine, a, b, seconds, 0);
  return true;
}

}  // namespace engine::ui

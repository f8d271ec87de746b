/*
 * Builds SDL events by hand and checks what SdlEventTranslator makes of them. Each event goes
 * through Translate, which writes pointer, wheel and key input into Input and returns a
 * LifecycleEvent for focus, quit and resize. The input side can be read after BeginFrame, while
 * the lifecycle result comes back at once. No SDL window is opened, so the window size has to be
 * given to the translator and to Input.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/platform/SdlEventTranslator.h"

namespace engine {
namespace {

// SDL_Event is a union, so it is zeroed as a whole first; fields left unset would otherwise hold
// garbage.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, unlike the mouse's pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Window(Uint8 event, int a = 0, int b = 0) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.data1 = a;
  e.window.data2 = b;
  return e;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

struct Fixture {
  SdlEventTranslator translator;
  Input input;
  Fixture() {
    translator.SetWindowSize(400, 800);
    input.SetWindowSize(400, 800);
  }
  LifecycleEvent Send(const SDL_Event& e) { return translator.Translate(e, input); }
};

// Of three presses only the first counts. SDL also reports a touch as a mouse press marked
// SDL_TOUCH_MOUSEID, and taking that too would count one touch twice.
TEST(SdlEvents, LeftMouseButtonIsFingerZero) {
  Fixture f;
  f.Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  f.Send(MouseButton(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_BUTTON_RIGHT));
  f.Send(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 60, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // echo of a touch
  f.input.BeginFrame();
  ASSERT_EQ(f.input.touchCount(), 1);
  EXPECT_EQ(f.input.touches()[0].fingerId, 0);
  EXPECT_TRUE(f.input.GetMouseButtonDown());
  EXPECT_EQ(f.input.mousePosition(), Vec2(10, 20));
}

TEST(SdlEvents, TouchFingersTakeTheLowestFreeNumberInWindowPixels) {
  Fixture f;
  // SDL's ids can be any number, so 9001 becomes finger 0 and 42 becomes finger 1. In a 400 x 800
  // window (0.5, 0.25) is pixel (200, 200).
  f.Send(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
  f.Send(Finger(SDL_FINGERDOWN, 42, 0.25f, 0.5f));
  f.input.BeginFrame();
  ASSERT_EQ(f.input.touchCount(), 2);
  EXPECT_EQ(f.input.touches()[0].fingerId, 0);
  EXPECT_EQ(f.input.touches()[0].position, Vec2(200, 200));
  EXPECT_EQ(f.input.touches()[1].fingerId, 1);
  EXPECT_EQ(f.input.touches()[1].position, Vec2(100, 400));

  f.Send(Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f));
  f.Send(Finger(SDL_FINGERMOTION, 77, 0.1f, 0.1f));  // never went down here: ignored
  // This frame lets the lifted touch end before its number 0 is given out again.
  f.input.BeginFrame();
  f.Send(Finger(SDL_FINGERDOWN, 5, 1.0f, 1.0f));
  f.input.BeginFrame();
  EXPECT_EQ(f.translator.activeFingers(), 2);
  // Starts false, so the check also fails when no touch has number 0.
  bool reused = false;
  for (const Touch& t : f.input.touches())
    if (t.fingerId == 0) reused = t.phase == PointerPhase::Began && t.position == Vec2(400, 800);
  EXPECT_TRUE(reused) << "a new finger takes the number a lifted one freed";
}

TEST(SdlEvents, LifecycleAndKeys) {
  struct Case { SDL_Event event; LifecycleEvent expected; bool back; };
  SDL_Event quit;
  std::memset(&quit, 0, sizeof quit);
  quit.type = SDL_QUIT;
  const Case cases[] = {
      {Window(SDL_WINDOWEVENT_FOCUS_LOST), LifecycleEvent::FocusLost, false},
      {Window(SDL_WINDOWEVENT_FOCUS_GAINED), LifecycleEvent::FocusGained, false},
      {quit, LifecycleEvent::Quit, false},
      {Key(SDLK_ESCAPE), LifecycleEvent::None, true},
      {Key(SDLK_AC_BACK), LifecycleEvent::None, true},
      {Key(SDLK_ESCAPE, 1), LifecycleEvent::None, false},  // held key repeating
      {Key(SDLK_SPACE), LifecycleEvent::None, false},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps one case's back press out of the next.
    Fixture f;
    EXPECT_EQ(f.Send(c.event), c.expected);
    f.input.BeginFrame();
    EXPECT_EQ(f.input.backPressed(), c.back);
  }
}

TEST(SdlEvents, ResizeMovesTouchScaleAndInputSize) {
  Fixture f;
  EXPECT_EQ(f.Send(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 1000)), LifecycleEvent::Resized);
  EXPECT_EQ(f.input.screenWidth(), 600);
  EXPECT_EQ(f.input.screenHeight(), 1000);
  // Half of 600 x 1000 is (300, 500); the old size would give (200, 400).
  f.Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  f.input.BeginFrame();
  EXPECT_EQ(f.input.touches()[0].position, Vec2(300, 500));
}

TEST(SdlEvents, WheelNotchesAddUp) {
  Fixture f;
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_MOUSEWHEEL;
  // Only the precise value is set, so fractions of a notch must survive: 1 - 0.25 = 0.75.
  e.wheel.preciseY = 1;
  f.Send(e);
  e.wheel.preciseY = -0.25f;
  f.Send(e);
  f.input.BeginFrame();
  EXPECT_FLOAT_EQ(f.input.wheelDelta(), 0.75f);
}

}  // namespace
}  // namespace engine

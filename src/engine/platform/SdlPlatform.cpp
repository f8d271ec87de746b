/*
 * Opens the game's window with its GL context and carries events and sizes between SDL and the
 * engine. Create starts SDL video, makes the window and the context, and only then builds the
 * platform object around them. From then on PumpEvents drains SDL's queue through the translator,
 * which feeds the input and hands back lifecycle events for the engine. Sizes are asked of SDL at
 * each call and not cached here; the translator and the input hold copies, which SyncSize
 * refreshes.
 */
#include "engine/platform/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlEventTranslator.h"

namespace engine {

// Owns the video subsystem, the window and its GL context together, so whoever still holds a
// share (the renderer) can free GPU objects with the context current.
struct SdlPlatform::Window {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // The context goes before its window and the video subsystem goes last. Both pointers may still
  // be null, because Create drops a half-built Window when a step fails.
  ~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

namespace {

// SDL reads these attributes when it creates the window and the context, so this must run before
// SDL_CreateWindow; set later, they would not shape that window's pixel format.
void RequestCoreContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // The renderer draws the scene into its own buffers (with depth and multisampling) and
  // resolves it here, so the window needs neither.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
}

Uint32 WindowFlags(const WindowSettings& s) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
  if (s.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (s.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  return flags;
}

// A window placed where no display is any longer (a monitor unplugged) would open unseen: it
// must overlap a display by a good part of its title bar.
bool OnSomeDisplay(const WindowPlacement& p) {
  // On a display spanning 0 to 1920 by 0 to 1080, a window at x = 1900 shows only 20 pixels across
  // and is refused. Its top edge must lie from 0 up to but not including 1032, so that the title
  // bar can still be grabbed.
  constexpr int kVisible = 48;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect d;
    if (SDL_GetDisplayBounds(i, &d) != 0) continue;
    const int left = std::max(p.x, d.x), right = std::min(p.x + p.width, d.x + d.w);
    if (right - left >= kVisible && p.y >= d.y && p.y < d.y + d.h - kVisible) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const WindowSettings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("No window: SDL video did not start: ") + SDL_GetError());
    return nullptr;
  }
  // Made only once SDL video has started: its destructor quits the subsystem, so from here each
  // early return undoes exactly what was begun.
  auto window = std::make_shared<Window>();
  RequestCoreContext();
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, width = settings.width, height = settings.height;
  if (settings.place && OnSomeDisplay(*settings.place)) {
    x = settings.place->x;
    y = settings.place->y;
    width = settings.place->width;
    height = settings.place->height;
  } else if (settings.place) {
    Log::Info("Window: the last place is on no display now; opening it centred");
  }
  window->window = SDL_CreateWindow(settings.title.c_str(), x, y, width, height, WindowFlags(settings));
  if (!window->window) {
    Log::Error(std::string("No window: ") + SDL_GetError());
    return nullptr;
  }
  window->context = SDL_GL_CreateContext(window->window);
  if (!window->context) {
    Log::Error(std::string("No OpenGL 3.3 core context: ") + SDL_GetError());
    return nullptr;
  }
  // The swap interval belongs to the current context, so the context is made current first.
  SDL_GL_MakeCurrent(window->window, window->context);
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
  // The local pointer is empty after the move; the sizes logged below are asked of the platform.
  auto platform = std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(window)));
  Log::Info("Window " + std::to_string(platform->screenWidth()) + " x " + std::to_string(platform->screenHeight()) +
            " (drawable " + std::to_string(platform->drawableWidth()) + " x " +
            std::to_string(platform->drawableHeight()) + ")");
  return platform;
}

SdlPlatform::SdlPlatform(std::shared_ptr<Window> window)
    : window_(std::move(window)), translator_(std::make_unique<SdlEventTranslator>()) {
  // Gives the translator and the input the real window size before the first event arrives, as SDL
  // may not have granted the size asked for.
  SyncSize();
  // SDL keeps the display awake by default; the platform's default lets it sleep.
  ApplyDisplaySleep(displaySleepAllowed());
}

// Defined here, where SdlEventTranslator is a complete type; the header only names it, and
// unique_ptr needs the full type to delete it.
SdlPlatform::~SdlPlatform() = default;

int SdlPlatform::screenWidth() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_->window, &w, &h);
  return w;
}

int SdlPlatform::screenHeight() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_->window, &w, &h);
  return h;
}

int SdlPlatform::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_->window, &w, &h);
  return w;
}

int SdlPlatform::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_->window, &w, &h);
  return h;
}

// Reads the same position and size that Create passes to SDL_CreateWindow, so a saved placement
// can be handed back unchanged.
std::optional<WindowPlacement> SdlPlatform::placement() const {
  WindowPlacement p;
  SDL_GetWindowPosition(window_->window, &p.x, &p.y);
  SDL_GetWindowSize(window_->window, &p.width, &p.height);
  return p;
}

void SdlPlatform::SetWindowSize(int width, int height) {
  SDL_SetWindowSize(window_->window, width, height);
  // Reads the size back from SDL at once, so input does not work with the old size until a resize
  // event is pumped.
  SyncSize();
}

void SdlPlatform::SyncSize() {
  translator_->SetWindowSize(screenWidth(), screenHeight());
  input().SetWindowSize(screenWidth(), screenHeight());
}

void SdlPlatform::PumpEvents(Engine& engine) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Events are handled one by one in queue order, so a resize updates the sizes before the next
    // event of the same pump is translated.
    switch (translator_->Translate(event, input())) {
      case LifecycleEvent::FocusLost: ReportFocus(engine, false); break;
      case LifecycleEvent::FocusGained: ReportFocus(engine, true); break;
      case LifecycleEvent::Quit: ReportQuit(engine); break;
      case LifecycleEvent::Resized: SyncSize(); break;
      case LifecycleEvent::None: break;
    }
  }
}

void SdlPlatform::Present() { SDL_GL_SwapWindow(window_->window); }

std::string SdlPlatform::glVersion() const {
  using GetString = const unsigned char* (*)(unsigned int);
  // Fetches the function through SDL, which keeps GL headers out of this code. The context must be
  // current; a missing function or a null answer gives an empty string.
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = get ? get(0x1F02 /* GL_VERSION */) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

void SdlPlatform::ApplyDisplaySleep(bool allowed) {
  if (allowed) SDL_EnableScreenSaver();
  else SDL_DisableScreenSaver();
}

// SDL_OpenURL returns 0 once the request is handed to the system, which does not prove that a page
// opened.
bool SdlPlatform::LaunchUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace engine

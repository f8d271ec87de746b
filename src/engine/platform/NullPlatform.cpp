/*
 * Keeps a window size in memory and replays queued focus and quit requests to the engine.
 */
#include "engine/platform/NullPlatform.h"

#include <algorithm>

namespace engine {

void NullPlatform::SetWindowSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  input().SetWindowSize(width_, height_);
}

void NullPlatform::PumpEvents(Engine& engine) {
  std::vector<Pending> events;
  // Emptying the queue first leaves requests added while these are being reported for the next
  // call.
  events.swap(pending_);
  for (Pending e : events) {
    if (e == Pending::Quit) ReportQuit(engine);
    else ReportFocus(engine, e == Pending::FocusGained);
  }
}

bool NullPlatform::LaunchUrl(const std::string& url) {
  openedUrls_.push_back(url);
  return true;
}

}  // namespace engine

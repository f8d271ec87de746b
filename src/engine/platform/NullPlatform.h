#pragma once
// The headless platform: a window size without a window. Tests queue focus changes and close
// requests, which reach the engine on the next PumpEvents like real window events; pointer
// events go straight into input(). Opened addresses are recorded, not launched.
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class NullPlatform final : public Platform {
 public:
  explicit NullPlatform(int width = 450, int height = 800) : width_(width), height_(height) {
    input().SetWindowSize(width, height);
  }

  bool hasWindow() const override { return false; }
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  int drawableWidth() const override { return width_; }
  int drawableHeight() const override { return height_; }
  void SetWindowSize(int width, int height) override;

  void PumpEvents(Engine& engine) override;
  void Present() override { ++presentedFrames_; }

  void QueueFocus(bool focused) { pending_.push_back(focused ? Pending::FocusGained : Pending::FocusLost); }
  void QueueQuit() { pending_.push_back(Pending::Quit); }

  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  int presentedFrames() const { return presentedFrames_; }

 protected:
  void ApplyDisplaySleep(bool) override {}
  bool LaunchUrl(const std::string& url) override;

 private:
  enum class Pending { FocusLost, FocusGained, Quit };
  int width_, height_;
  std::vector<Pending> pending_;
  std::vector<std::string> openedUrls_;
  int presentedFrames_ = 0;
};

}  // namespace engine

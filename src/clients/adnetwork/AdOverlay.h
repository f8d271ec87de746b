#pragma once
// The full-screen ad as a viewer sees it: a canvas above every screen with the ad's body (a
// tap is a click), a countdown and a close button. Made and dropped by the ad network.
#include <memory>

#include "engine/core/Object.h"

namespace engine {
class Engine;
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace clients {

class AdNetwork;

class AdOverlay {
 public:
  static constexpr int kSortingOrder = 30000;
  static std::unique_ptr<AdOverlay> Open(engine::Engine& engine, AdNetwork& network);
  ~AdOverlay();
  void Refresh(float secondsLeft);

 private:
  AdOverlay() = default;
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::ui::Text> countdown_;
};

}  // namespace clients

#pragma once
// What the client libraries read of the device: its network reachability. The starting value
// is a setting ("reachability" in clients/device.json); tests and scripts switch it at will.
#include "engine/core/EngineSystem.h"

namespace engine {
class Engine;
}

namespace clients {

enum class Reachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

const char* ReachabilityName(Reachability reachability);

class Device final : public engine::EngineSystem {
 public:
  explicit Device(engine::Engine& engine);
  static Device& Of(engine::Engine& engine);

  Reachability reachability() const { return reachability_; }
  bool reachable() const { return reachability_ != Reachability::NotReachable; }
  void SetReachability(Reachability reachability) { reachability_ = reachability; }

 private:
  Reachability reachability_ = Reachability::ReachableViaLocalAreaNetwork;
};

}  // namespace clients

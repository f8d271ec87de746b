/*
 * Picks the starting reachability by comparing the setting's text with the names from
 * ReachabilityName, so the accepted spellings and the printed ones cannot drift apart.
 */
#include "clients/common/Device.h"

#include <string>

#include "clients/common/ClientSettings.h"
#include "clients/common/SystemOf.h"
#include "engine/core/Log.h"

namespace clients {

const char* ReachabilityName(Reachability reachability) {
  switch (reachability) {
    case Reachability::NotReachable: return "NotReachable";
    case Reachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case Reachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  return "NotReachable";
}

Device::Device(engine::Engine& engine) {
  const auto settings = LoadClientSettings(engine, "device");
  // The fallback is the name of the member's initial value, so a missing setting matches in the
  // loop and causes no warning.
  const std::string name = SettingOr(settings, "device", "reachability", std::string(ReachabilityName(reachability_)));
  for (Reachability r : {Reachability::NotReachable, Reachability::ReachableViaCarrierDataNetwork,
                         Reachability::ReachableViaLocalAreaNetwork})
    if (name == ReachabilityName(r)) {
      reachability_ = r;
      return;
    }
  // Reached only when no name matches exactly, case included; reachability_ then keeps its initial
  // value.
  engine::Log::Warning("Device setting reachability \"" + name + "\" is unknown; the network counts as reachable");
}

Device& Device::Of(engine::Engine& engine) { return SystemOf<Device>(engine); }

}  // namespace clients

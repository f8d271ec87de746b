/*
 * Brings the ad network client up from the settings and publishes the outcome as a status.
 * AdNetworkAvailable reads that status through the container, and ad units check it before they
 * load.
 */
#include "kit/ads/IronSourceService.h"

#include <string>
#include <vector>

#include "clients/adnetwork/AdNetwork.h"
#include "kit/core/Bootstrap.h"
#include "kit/core/Development.h"

void IronSourceService::Startup() {
  if (auto* configurations = Bootstrap::GetService<ConfigurationService>())
    configuration = configurations->GetConfiguration<IronSourceService, IronSourceConfiguration>();
  if (!configuration) {
    KitLog("Missing configuration, IronSource initliazing is failed.", LOG_ERROR);
    // AdNetworkAvailable stays false with this status, so a load waiting for the network keeps
    // waiting.
    ServiceStatus_ = ServiceStatus::Unvailable;
    return;
  }
  clients::AdNetwork& network = clients::AdNetwork::Of(engine());
  // Consent is what the settings say: nobody has asked the player, so it is not given unless
  // the build states otherwise.
  network.SetConsent(configuration->consent);
  if (configuration->debugAdapters) network.SetAdaptersDebug(true);
  network.Init(configuration->GetKey(), std::vector<std::string>(std::begin(kAdUnits), std::end(kAdUnits)));
  if (configuration->validIntegration) network.ValidateIntegration();
  // Set before the notification, so that whoever reads the status in response already sees
  // Available.
  ServiceStatus_ = ServiceStatus::Available;
  Bootstrap::OnServiceUpdate(this);
}

void IronSourceService::OnApplicationPause(bool paused) {
  // A pause that arrives before the client exists is ignored.
  if (auto* network = engine().Get<clients::AdNetwork>()) network->OnApplicationPause(paused);
}

bool AdNetworkAvailable() {
  auto* network = Bootstrap::GetService<IronSourceService>();
  return network && network->GetStatus() == ServiceStatus::Available;
}

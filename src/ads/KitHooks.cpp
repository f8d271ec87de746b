/*
 * Fills two hooks with lambdas that capture nothing; the ad manager is looked up at each call and
 * skipped when there is none.
 */
#include "ads/KitHooks.h"

#include "economy/GameManager.h"
#include "ads/AdsManager.h"
#include "kit/analytics/DirectAnalytics.h"

void PlugKitHooks(GameManager& manager) {
  manager.hooks.logEvent = [](const std::string& name, const std::string& parameter, const std::string& value) {
    DirectAnalytics::LogEvent(name, parameter, value);
  };
  manager.hooks.loadInterstitial = [] {
    if (AdsManager* ads = AdsManager::Instance()) ads->LoadInterstitial();
  };
}

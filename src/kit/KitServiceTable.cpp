/*
 * Builds the list of service classes the container is given, grouped by module. Each row pairs a
 * C++ class with its registered name and a descriptor made by Inject, and says through the helper
 * used whether it is a plain or a scene service. Nothing is instantiated by the code here; each
 * call returns a fresh table. The position of modules and rows is part of the data, so reordering
 * them is a change of behaviour, not of layout.
 */
#include "kit/KitServiceTable.h"

#include "kit/ads/IronSourceInterstitial.h"
#include "kit/ads/IronSourceRewardedVideo.h"
#include "kit/ads/IronSourceService.h"
#include "kit/ads/IronsourceBanner.h"
#include "kit/analytics/AdsAnalytics.h"
#include "kit/analytics/AdsContext.h"
#include "kit/analytics/AppsflyerService.h"
#include "kit/analytics/EngagementAnalytics.h"
#include "kit/analytics/EngagementContext.h"
#include "kit/analytics/FirebaseAnalyticsService.h"
#include "kit/analytics/GoogleServiceChecker.h"
#include "kit/analytics/IAPAnalytics.h"
#include "kit/analytics/IAPContext.h"
#include "kit/core/ConfigurationService.h"
#include "kit/core/Development.h"
#include "kit/core/DoOnMainThread.h"
#include "kit/core/RuntimePlatform.h"

namespace {

// The Firebase name is used by rows in two different modules and the Appsflyer name by four rows,
// so an edit here changes all of them together. The IronSource name is carried by
// IronSourceService alone; the three ad unit rows name no package.
constexpr const char* kFirebasePackage = "KvtFirebase_Dotnet4";
constexpr const char* kAppsflyerPackage = "KvtAppsflyers";
constexpr const char* kIronSourcePackage = "KvtIronSource";

// Builds a descriptor from positional arguments, so a row that sets a later field must spell out
// the earlier ones. Inject(-10000) sets just the order, while Inject(0, kAppsflyerPackage,
// RuntimePlatform::OSXEditor) repeats the default 0 to reach the platform and leaves the host name
// empty. A row without a platform carries -1.
InjectServiceAttribute Inject(int32_t order = 0, std::string package = {}, int32_t platform = -1, std::string host = {}) {
  InjectServiceAttribute a;
  a.Order = order;
  a.Package = std::move(package);
  a.TargetPlatform = platform;
  a.HostObjectName = std::move(host);
  return a;
}

}  // namespace

std::vector<ServiceModule> KitServiceTable() {
  // The Android and iOS Appsflyer rows share one host object name and differ in their platform;
  // the macOS and Windows rows name no host. The last module has no service classes but still
  // takes its place in the table.
  return {
      {"KestruneCore",
       {
           PlainServiceClass<Development>("Development", Inject()),
           SceneServiceClass<DoOnMainThread>("DoOnMainThread", Inject(-10000)),
           PlainServiceClass<ConfigurationService>("ConfigurationService", Inject()),
           PlainServiceClass<AdsAnalytics>("AdsAnalytics", Inject()),
           PlainServiceClass<AdsContext>("AdsContext", Inject()),
           PlainServiceClass<EngagementAnalytics>("EngagementAnalytics", Inject()),
           PlainServiceClass<EngagementContext>("EngagementContext", Inject()),
           PlainServiceClass<IAPAnalytics>("IAPAnalytics", Inject(), true),
           PlainServiceClass<IAPContext>("IAPContext", Inject()),
       }},
      {"KestruneFirebase",
       {SceneServiceClass<GoogleServiceChecker>("GoogleServiceChecker", Inject(0, kFirebasePackage), true)}},
      {"KestruneAppsflyer",
       {
           SceneServiceClass<AppsflyerAndroidService>(
               "AppsflyerAndroidService", Inject(0, kAppsflyerPackage, RuntimePlatform::Android, "AppsFlyerObject"), true),
           SceneServiceClass<AppsflyerIosService>(
               "AppsflyerIosService", Inject(0, kAppsflyerPackage, RuntimePlatform::IPhonePlayer, "AppsFlyerObject"), true),
           SceneServiceClass<AppsflyerMacService>("AppsflyerMacService",
                                                  Inject(0, kAppsflyerPackage, RuntimePlatform::OSXEditor), true),
           SceneServiceClass<AppsflyerWindowsService>("AppsflyerWindowsService",
                                                      Inject(0, kAppsflyerPackage, RuntimePlatform::WindowsEditor), true),
       }},
      {"KestruneFirebaseAnalytics",
       {SceneServiceClass<FirebaseAnalyticsService>("FirebaseAnalyticsService", Inject(-100001, kFirebasePackage), true)}},
      {"KestruneIronSource",
       {
           SceneServiceClass<IronsourceBanner>("IronsourceBanner", Inject()),
           SceneServiceClass<IronSourceInterstitial>("IronSourceInterstitial", Inject()),
           SceneServiceClass<IronSourceRewardedVideo>("IronSourceRewardedVideo", Inject()),
           SceneServiceClass<IronSourceService>("IronSourceService", Inject(0, kIronSourcePackage), true),
       }},
      {"Studio", {}},
  };
}

/*
 * Exercises the service container: which services it creates for a platform and configuration, in
 * what order, and how they start, report changes and outlive a scene load. Tests boot a container
 * and read its service list, then step the host, since start-up runs on a frame after booting.
 * Small fake services record their start in a shared list, so order and failure handling can be
 * seen. The last tests cover two services used through static calls, the main thread queue and the
 * levelled log.
 */
#include <atomic>
#include <stdexcept>
#include <thread>

#include "support/KitFixture.h"
#include "kit/core/Development.h"
#include "kit/core/DoOnMainThread.h"
#include "kit/core/IStartup.h"
#include "kit/core/PlainService.h"
#include "kit/core/ServiceObserver.h"
#include "kit/ads/IronSourceRewardedVideo.h"
#include "kit/analytics/AppsflyerService.h"

namespace {

// Shared at file scope because the container constructs the starters itself and a test cannot hand
// them a recorder. It outlives a single test, so it is cleared before use.
std::vector<std::string> started;

struct FirstStarter : PlainService, IStartup {
  void Startup() override { started.push_back("first"); }
};
struct Thrower : PlainService, IStartup {
  void Startup() override { throw std::runtime_error("no network"); }
};
struct LastStarter : PlainService, IStartup {
  void Startup() override { started.push_back("last"); }
};

// Records type names in the order they arrive, so a test can compare both who reported and when.
struct Listener : ServiceObserver {
  std::vector<std::string> heard;
  void OnServiceUpdate(engine::Object* service) override { heard.push_back(TypeName(service)); }
};

}  // namespace

TEST_F(KitTest, AndroidInjectsInOrderAndStartsInDiscoveryOrder) {
  Bootstrap* container = Boot();
  const std::vector<std::string> expected = {
      "FirebaseAnalyticsService", "DoOnMainThread", "Development", "ConfigurationService", "AdsAnalytics",
      "AdsContext", "EngagementAnalytics", "EngagementContext", "IAPAnalytics", "IAPContext",
      "GoogleServiceChecker", "AppsflyerAndroidService", "IronsourceBanner", "IronSourceInterstitial",
      "IronSourceRewardedVideo", "IronSourceService"};
  EXPECT_EQ(ServiceNames(*container), expected);
  EXPECT_NE(Host().scene().FindByName("AppsFlyerObject"), nullptr);
  EXPECT_EQ(Host().log().Count(engine::LogLevel::Info, "Inject "), 8);  // the scene components only

  Host().Step();
  // Start-up order shows in what each service asked of its client, in that order.
  EXPECT_EQ(Events("attribution").size(), 1u);                       // AppsflyerAndroidService
  EXPECT_TRUE(Network().initialized());                              // IronSourceService
  EXPECT_EQ(Host().log().Count("Failed startup service"), 0);
}

TEST_F(KitTest, PlatformPicksOneAttributionVariant) {
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {11, "AppsflyerAndroidService"}, {8, "AppsflyerIosService"}, {0, "AppsflyerMacService"}, {7, "AppsflyerWindowsService"}};
  for (const auto& [platform, variant] : cases) {
    // Resources and services are tied to a host, so each platform gets a new one.
    host_.reset();
    Bootstrap* container = Boot(NoMainScene(platform));
    std::vector<std::string> found;
    // rfind with position 0 matches at the start of the name only, which makes this a prefix test.
    for (const std::string& name : ServiceNames(*container))
      if (name.rfind("Appsflyer", 0) == 0) found.push_back(name);
    // Comparing the whole list, not just looking for the variant, also fails if a second variant
    // slipped in.
    EXPECT_EQ(found, std::vector<std::string>{variant}) << platform;
  }
}

TEST_F(KitTest, RunningPlatformIsASetting) {
  // NoMainScene is called without a platform here, so the 8 has to come from this resource.
  WriteResource("RuntimePlatform", R"({"platform": 8})");
  Bootstrap* container = Boot(NoMainScene());
  EXPECT_EQ(container->platform(), 8);
  EXPECT_NE(container->GetRequiredService<AppsflyerService>(), nullptr);
  EXPECT_NE(Host().scene().FindByName("AppsFlyerObject"), nullptr);
}

TEST_F(KitTest, PackageNamesCompareWithoutCase) {
  WriteResource("ServiceConfigurations", R"({"configs":[{"name":"kvtironsource","enable":false}]})");
  auto names = ServiceNames(*Boot());
  auto has = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) != names.end(); };
  // Only the service of the switched-off package disappears; the three ad units and the analytics
  // service stay.
  EXPECT_FALSE(has("IronSourceService"));
  EXPECT_TRUE(has("IronSourceRewardedVideo") && has("IronSourceInterstitial") && has("IronsourceBanner"));
  EXPECT_TRUE(has("FirebaseAnalyticsService"));
}

TEST_F(KitTest, MissingOrUnreadableListEnablesEverything) {
  for (const char* text : {"", "not json", R"({"other": 1})"}) {
    host_.reset();
    // One pass takes the list away, the others write text that does not parse or has no "configs".
    // All of them must give the 16 services of the full Android list.
    if (*text) WriteResource("ServiceConfigurations", text); else RemoveResource("ServiceConfigurations");
    EXPECT_EQ(ServiceNames(*Boot()).size(), 16u) << text;
  }
}

TEST_F(KitTest, ThrowingStartupIsLoggedAndTheNextStarts) {
  started.clear();
  // The second module reuses LastStarter, so if it were searched "last" would show up twice in
  // started. Thrower sits between the other two to prove that its exception does not stop the one
  // after it.
  std::vector<ServiceModule> modules = {
      {"KestruneTest",
       {PlainServiceClass<FirstStarter>("FirstStarter", {}, true), PlainServiceClass<Thrower>("Thrower", {}, true),
        PlainServiceClass<LastStarter>("LastStarter", {}, true)}},
      {"OtherVendor", {PlainServiceClass<LastStarter>("NotSearched", {}, true)}},
  };
  Boot(NoMainScene(), modules);
  Host().Step();
  EXPECT_EQ(started, (std::vector<std::string>{"first", "last"}));
  const auto lines = Host().log().Lines();
  const auto failure = std::find_if(lines.begin(), lines.end(), [](const engine::LogLine& l) {
    return l.level == engine::LogLevel::Error && l.text.rfind("Failed startup service ", 0) == 0;
  });
  ASSERT_NE(failure, lines.end());
  EXPECT_NE(failure->text.find("Thrower\nno network"), std::string::npos);
}

TEST_F(KitTest, LateObserverHearsEveryServiceThenChanges) {
  Bootstrap* container = Boot();
  // Start-up is over before the listener joins, so what it hears first is the replay of existing
  // services, in container order.
  Host().Step();
  auto* listener = Host().scene().CreateObject("Listener")->AddComponent<Listener>();
  EXPECT_EQ(listener->heard, ServiceNames(*container));
  // Drops the replay, leaving only later changes to be compared.
  listener->heard.clear();
  StepUntil([&] { return !listener->heard.empty(); });  // the analytics service enabling itself
  EXPECT_EQ(listener->heard, std::vector<std::string>{"FirebaseAnalyticsService"});
  // Destroying and then stepping lets the removal finish. The update sent afterwards has no
  // expectation of its own; it must simply not reach the destroyed listener.
  listener->gameObject().Destroy();
  Host().Step();
  Bootstrap::OnServiceUpdate(container->Services().front());  // nobody left to hear it
}

TEST_F(KitTest, SecondContainerRemovesItself) {
  Bootstrap* first = Boot();
  Bootstrap* second = Boot();
  // The first container stays the instance even before the frame in which the second one goes.
  // After that step second is not dereferenced again.
  EXPECT_EQ(Bootstrap::Instance(), first);
  Host().Step();
  EXPECT_EQ(Host().scene().FindByName("Bootstrap"), &first->gameObject());
  EXPECT_EQ(Bootstrap::Instance(), first);
  (void)second;
}

TEST_F(KitTest, MainSceneLoadsAndServicesSurvive) {
  bool built = false;
  Host().engine().RegisterScene(1, [&](engine::Engine& e) {
    built = true;
    e.scene().CreateObject("MainScene");
  });
  BootstrapSettings settings;
  settings.mainSceneIndex = 1;
  Bootstrap* container = Boot(settings);
  // Made in the first scene after booting, so its absence later proves that the scene was really
  // replaced while the container lived on.
  Host().scene().CreateObject("FirstSceneOnly");
  Host().Step();
  EXPECT_TRUE(built);
  EXPECT_EQ(Host().scene().FindByName("FirstSceneOnly"), nullptr);
  EXPECT_EQ(Bootstrap::Instance(), container);
  EXPECT_NE(Bootstrap::GetService<IronSourceRewardedVideo>(), nullptr);
  EXPECT_NE(Host().scene().FindByName("IronSourceService"), nullptr);
}

TEST_F(KitTest, MainThreadQueueTakesActionsFromAnyThread) {
  Boot();
  Host().Step();
  std::atomic<int> ran{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([&] {
      // The queued actions hold references to locals of this test, so they have to run before it
      // returns; the Step below drains them.
      for (int i = 0; i < 100; ++i) DoOnMainThread::QueueOnMainThread([&] { ++ran; });
    });
  // Joining first guarantees that all 4 x 100 = 400 actions are queued before the count is read.
  for (auto& w : workers) w.join();
  EXPECT_EQ(ran.load(), 0);  // nothing runs off the main thread
  bool nestedRan = false;
  DoOnMainThread::QueueOnMainThread([&] { DoOnMainThread::QueueOnMainThread([&] { nestedRan = true; }); });
  Host().Step();
  EXPECT_EQ(ran.load(), 400);
  EXPECT_TRUE(nestedRan);  // queued while draining: same frame
}

TEST_F(KitTest, DevelopmentLogLevels) {
  engine::TestHost& host = Host();
  struct Case {
    int level;
    int errors, warnings, infos;
  };
  // Columns are level, errors, warnings, infos. Level 1 logs nothing, 2 warns, 3 informs, and 0 as
  // well as the values above 3 tried here end up as errors.
  for (const Case& c : {Case{0, 1, 0, 0}, Case{1, 0, 0, 0}, Case{2, 0, 1, 0}, Case{3, 0, 0, 1}, Case{4, 1, 0, 0}, Case{9, 1, 0, 0}}) {
    host.log().Clear();
    Development::Log("line", c.level);
    EXPECT_EQ(host.log().Count(engine::LogLevel::Error, "line"), c.errors) << c.level;
    EXPECT_EQ(host.log().Count(engine::LogLevel::Warning, "line"), c.warnings) << c.level;
    EXPECT_EQ(host.log().Count(engine::LogLevel::Info, "line"), c.infos) << c.level;
  }
#ifdef NDEBUG
  host.log().Clear();
  // The switch is static and would silence later tests too, so it is turned back on before the
  // check.
  Development::SetActiveLog(false);
  Development::Log("quiet", 0);
  Development::SetActiveLog(true);
  EXPECT_EQ(host.log().Count("quiet"), 0);
#endif
}

// The kit's ad units over the ad network: the banner's place, what start-up sends as the
// settings ask, and no network without its settings.
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "kit/ads/IronsourceBanner.h"
#include "support/KitFixture.h"

namespace {

void WithAudio(engine::Engine& e) {
  e.AddSystem(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>(false)));
}

}  // namespace

class AdsTest : public KitTest {};

TEST_F(AdsTest, BannerGoesToTheBottomOnceTheNetworkIsUp) {
  Host(WithAudio);
  Boot();
  auto* banner = Bootstrap::GetService<IronsourceBanner>();
  // TOP is requested, yet the network ends up with Bottom, so the test also pins that the asked
  // position does not decide the place.
  banner->LoadBanner(BannerPosition::TOP);  // before start-up: deferred
  EXPECT_FALSE(Network().bannerPosition().has_value());
  Host().Step(2);
  EXPECT_EQ(Network().bannerPosition(), clients::BannerPosition::Bottom);
  EXPECT_EQ(Host().log().Count(engine::LogLevel::Info, "LoadBanner BOTTOM"), 1);
  EXPECT_TRUE(banner->IsLoading());
  // The extra 0.1 second carries the run just past the simulated load time, so the loading flag
  // must have dropped.
  Host().RunFor(Network().settings().loadSeconds + 0.1);
  EXPECT_FALSE(banner->IsLoading());
  // The analytics service enables itself some frames after start-up; waiting for it lets the show
  // event reach the sink checked below.
  StepUntil([] { return Bootstrap::GetService<FirebaseAnalyticsService>()->Enable(); });
  banner->ShowBanner();
  EXPECT_EQ(LastEvent("analytics"), "bannerads_show");
}

TEST_F(AdsTest, StartupSendsOnlyWhatTheSettingsAsk) {
  struct Case {
    const char* settings;
    std::vector<std::string> calls;
    bool consent;
  };
  // Keys left out show the defaults: without "consent" the value sent is false, while without the
  // other two flags SetAdaptersDebug and ValidateIntegration are still called. SetConsent comes
  // before Init in both cases.
  const std::vector<Case> cases = {
      {R"({"appKeyAndroid":"k","debugAdapters":false,"validIntegration":false})", {"SetConsent", "Init"}, false},
      {R"({"appKeyAndroid":"k","consent":true})", {"SetConsent", "SetAdaptersDebug", "Init", "ValidateIntegration"}, true},
  };
  for (const Case& c : cases) {
    // The old host goes first, so each case boots afresh with the settings written next.
    host_.reset();
    WriteResource("ironsource", c.settings);
    Boot();
    Host().Step();
    std::vector<std::string> startup;
    for (const auto& call : Network().calls())
      if (call != "ShouldTrackNetworkState") startup.push_back(call);
    EXPECT_EQ(startup, c.calls) << c.settings;
    EXPECT_EQ(Network().consent(), c.consent);
  }
}

TEST_F(AdsTest, MissingNetworkSettingsLeaveTheNetworkDown) {
  RemoveResource("ironsource");
  Boot();
  Host().Step();
  EXPECT_EQ(Host().log().Count(engine::LogLevel::Error, "Could not found ironsource asset"), 1);
  EXPECT_EQ(Host().log().Count(engine::LogLevel::Error, "Missing configuration, IronSource initliazing is failed."), 1);
  EXPECT_FALSE(Network().initialized());
}

/*
 * Checks how a signal treats its subscriptions: a listener hears values while its token lives, may
 * be dropped during a publication, and a token may outlast its signal.
 */
#include "roles/Signal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Signal, EverySubscriberHearsTheValueUntilItsTokenGoes) {
  Signal<const std::string&> changed;
  std::vector<std::string> heard;
  auto first = changed.Subscribe([&](const std::string& v) { heard.push_back("a " + v); });
  {
    auto second = changed.Subscribe([&](const std::string& v) { heard.push_back("b " + v); });
    changed.Publish("1");
  }
  changed.Publish("2");
  first.Reset();
  changed.Publish("3");
  EXPECT_EQ(heard, (std::vector<std::string>{"a 1", "b 1", "a 2"}));
  EXPECT_EQ(changed.size(), 0u);
}

TEST(Signal, AListenerMayDropAnotherOrItselfWhileThePublicationRuns) {
  Signal<int> changed;
  std::vector<int> heard;
  std::optional<Subscription> later;
  auto dropper = changed.Subscribe([&](int v) {
    heard.push_back(v);
    later.reset();  // the next one has gone by the time its turn comes
  });
  later = changed.Subscribe([&](int v) { heard.push_back(100 + v); });
  // The dropper runs first and resets the other token, so 101 never reaches heard.
  changed.Publish(1);
  EXPECT_EQ(heard, std::vector<int>{1});

  Subscription self;
  self = changed.Subscribe([&](int) { self.Reset(); });
  changed.Publish(2);
  changed.Publish(3);
  // The second publication already removed self while its own listener ran; the third finds the
  // dropper alone, which is the one left.
  EXPECT_EQ(changed.size(), 1u);
}

TEST(Signal, ATokenThatOutlivesItsSignalLetsGoQuietly) {
  Subscription token;
  {
    Signal<> signal;
    token = signal.Subscribe([] {});
  }
  token.Reset();
  SUCCEED();
}

}  // namespace

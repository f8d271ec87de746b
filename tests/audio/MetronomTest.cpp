// The rhythm mini-games' click loop.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "GameAudioFixture.h"
#include "audio/Metronom.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

using namespace gameaudio;

namespace {

class MetronomTest : public GameAudioFixture {
 protected:
  // Builds a metronome with all its parts in place but does not start it. Callers step the host
  // afterwards, and by then the source, animator and loops must be set.
  Metronom* Show(const std::vector<Metronom::Clip>& loops) {
    auto* object = host.scene().CreateObject("Metronom");
    auto* metronom = object->AddComponent<Metronom>();
    metronom->source = object->AddComponent<engine::AudioSource>();
    auto* pendulum = object->AddComponent<engine::ui::Animator>();
    pendulum->AddState(engine::ui::AnimationClip("Idle").SetLength(1));
    pendulum->AddState(engine::ui::AnimationClip(Metronom::kDoubleState).SetLength(1));
    metronom->animator = pendulum;
    metronom->clip = loops;
    return metronom;
  }
};

}  // namespace

TEST_F(MetronomTest, StartsARandomLoopAndSwingsDoubleOnlyForTheFirst) {
  const auto loops = Metronom::ShippedClips();
  ASSERT_EQ(loops.size(), 3u);
  for (const auto& loop : loops) ASSERT_NE(loop, nullptr);
  std::vector<Metronom*> shown;
  // Twelve metronomes give the random choice room to hit each of the three loops, which the set
  // comparison below demands.
  for (int i = 0; i < 12; ++i) shown.push_back(Show(loops));
  host.Step();
  std::set<Metronom::Clip> picked;
  for (Metronom* m : shown) {
    const auto& player = *m->source;
    picked.insert(player.clip());
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(player.loop());
    const bool swinging = m->animator->isPlaying() && m->animator->currentState() == Metronom::kDoubleState;
    // Checks both directions: the first loop must swing double, and the other two must not.
    EXPECT_EQ(swinging, player.clip() == loops[0]);
  }
  EXPECT_EQ(picked, std::set<Metronom::Clip>(loops.begin(), loops.end()));

  for (Metronom* m : shown) m->Stop();
  for (Metronom* m : shown) EXPECT_FALSE(m->source->isPlaying());
  // Rendering after all twelve have stopped catches a voice that still sounds although its source
  // says it is not playing.
  EXPECT_EQ(Peak(Render(0.2)), 0.0);
}

TEST_F(MetronomTest, ClicksOnlyWhileTheMusicSwitchIsOn) {
  LaunchGame();
  const auto loops = Metronom::ShippedClips();
  // Switching on, off and on again shows that a muted round leaves nothing behind for the next
  // metronome.
  for (bool music : {true, false, true}) {
    SCOPED_TRACE(music);
    gm->SetBGM(music);
    Metronom* m = Show(loops);
    host.Step();
    EXPECT_TRUE(m->source->isPlaying());
    // With music off the source still plays but is muted, so isPlaying alone cannot tell whether
    // anything is heard.
    EXPECT_EQ(m->source->mute(), !music);
    const double peak = Peak(Render(1.5));  // a click falls in every beat of the slowest loop
    EXPECT_EQ(peak > 0.01, music);
    m->Stop();
  }
}

TEST_F(MetronomTest, WithoutLoopsItStaysSilent) {
  Metronom* m = Show({});
  host.Step();
  EXPECT_FALSE(m->source->isPlaying());
  // A missing loop list is reported once and is not fatal.
  EXPECT_EQ(host.log().Count(engine::LogLevel::Warning, "Metronom"), 1);
}

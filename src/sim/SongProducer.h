#pragma once
// How the simulated player makes songs: once the musicians of the next song to make cost no more
// than the money, it opens the hiring screen from the studio's side button, hires the four,
// takes the banner's way to the song maker, drops each card on its own lane through the cards'
// drag handlers, publishes and continues the pop-up. Only songs already on the device are made:
// the simulator has no stem server, so the first song that needs a download ends the songs of a
// run, as every later song waits for it to be published.
#include <cstdint>
#include <optional>

#include "common/UISTATE.h"
#include "engine/core/Object.h"

class GameManager;
class UIHiring;
class UIMenu;
class UISongMaker;

namespace engine {
class Scene;
}

namespace sim {

class SongProducer {
 public:
  // The screens are made during loading and live as long as the studio does.
  void Find(engine::Scene& scene);
  void Reset();

  // In the studio: opens the hiring screen when the next song is affordable. True when it did.
  bool Start(const GameManager& gm, UIMenu& menu);
  // The next step on the hiring screen or the song maker; false on any other screen.
  bool Step(UISTATE state);

 private:
  // The position of the lowest song not yet published, when it needs no download.
  std::optional<int32_t> NextSong() const;
  void Hire(UIHiring& hiring, int32_t position);
  void Produce(UISongMaker& maker);

  engine::Ref<UIHiring> hiring_;
  engine::Ref<UISongMaker> maker_;
};

}  // namespace sim

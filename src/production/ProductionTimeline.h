#pragma once
// The production timeline of one screen: its lanes of slots with their cell highlights, its four
// musician cards and what the screen does when a card moves. Each screen (the song-lab tab and
// the song maker) has its own, checks its own cards and plays its own song.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "production/SongDesk.h"
#include "production/SongDragDrop.h"

class ProductionTimeline : public engine::Component {
 public:
  static constexpr int kCorrect = 0, kWrong = 1, kEmpty = 2;

  SongDesk* desk = nullptr;
  std::vector<engine::Ref<engine::ui::Image>> dimmer;  // cell highlights by cell number
  std::vector<engine::Ref<SongDragDrop>> songDrop;     // slots by cell number
  std::vector<engine::Ref<SongDragDrop>> songDrag;     // the four cards
  std::array<engine::Color, 3> dimmerColor{};
  std::array<engine::Color, 2> waveColor{};            // plain, placed

  // A card moved: the screen's publish check.
  std::function<void()> changed;
  // A card was picked up (the tutorial's drag pointer hides).
  std::function<void()> pickedUp;
  // A card went home (the song maker's all-places hint hides).
  std::function<void()> wentHome;
  // A locked card's hire button (the song maker goes to the hiring screen, the song-lab tab
  // opens its hire pop-up for that musician).
  std::function<void(Job)> goToHire;

  // Resets every card (the panel does it after each hire and page change).
  void ResetCards();
  // Every card lies on a slot of its own lane.
  bool Complete() const;
  void Paint(int32_t cell, int look);
  void SetReady(Job job, bool ready);
  // The song lab player is playing: a change refades the layers.
  void Refade();
  void Notify(const std::function<void()>& event) const {
    if (event) event();
  }
};

#pragma once
// The screens as the economy sees them: which state is showing, the black transition into a
// mini-game, and the quick-play button. Money, fans, level and boost reach the labels through
// EconomySignals instead; the song screens a payout tick refreshes are ISongScreens.
#include <cstdint>

#include "common/UISTATE.h"
#include "roles/NullRole.h"

class IEconomyScreens {
 public:
  virtual ~IEconomyScreens() = default;
  virtual UISTATE CurrentState() const = 0;
  // loadStage 1 leads into a mini-game, 0 back to the studio.
  virtual void StartTransition(int32_t loadStage, float delay) = 0;
  virtual void SetQuickPlay() = 0;
};

// No screens: the studio counts as showing the main menu.
class NullEconomyScreens : public IEconomyScreens, public NullRole<NullEconomyScreens> {
 public:
  UISTATE CurrentState() const override { return UISTATE::MENU; }
  void StartTransition(int32_t, float) override {}
  void SetQuickPlay() override {}
};

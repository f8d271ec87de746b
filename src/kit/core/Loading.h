#pragma once
// The kit's loading overlay: a spinner on a small card over a dimmed backdrop that swallows
// every touch, with an optional caption and progress bar. There is one live overlay; another
// one made while it lives removes itself. It is hidden when made and shown on demand.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class Loading : public engine::Component {
 public:
  static constexpr int kSortingOrder = 20000;  // above every screen, below the kit's dialogue
  static constexpr float kSpinDegreesPerSecond = 300;

  // The live overlay, or null.
  static Loading* Instance();
  // Builds the overlay "Loading" in `scene` and returns the live one (an earlier one, if any).
  static Loading* Create(engine::Scene& scene);

  // Shows the spinner with `message` under it (empty: no caption) and no progress bar.
  void Show(const std::string& message = "");
  void Hide();
  bool IsShown() const;
  // Shows the bar at `fraction`, held to 0..1 (not a number: 0).
  void SetProgress(float fraction);
  float progress() const { return progress_; }

  engine::Ref<engine::ui::RectTransform> spinner;
  engine::Ref<engine::ui::Text> message;
  engine::Ref<engine::GameObject> progressBar;
  engine::Ref<engine::ui::RectTransform> progressFill;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Build();
  float angle_ = 0;
  float progress_ = 0;
  static inline engine::Ref<Loading> instance_;
};

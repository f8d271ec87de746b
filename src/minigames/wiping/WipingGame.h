#pragma once
// The wiping mechanism: the finger, held on the surface, paints it clean; each frame the count
// of texels still dirty is read and its band of the member's table gives the progress and the
// layers, until the finishing band ends the member. A rubbing loop plays while the finger rubs,
// a finishing sound once at the end. 24, 4 and 9 are this one class over their rows.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PaintableSurface.h"
#include "minigames/MiniGame.h"
#include "minigames/wiping/WipingMember.h"

class WipingHitPoint;

class WipingGame : public MiniGame {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  const WipingMember* member = nullptr;
  bool isSwipe = false;  // the finger is held on the surface
  Clip clipWin, clipLoop;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<WipingHitPoint> hitPoint;
  int64_t counter = 0;  // the last count read
  engine::Ref<engine::PaintableSurface> counterPaint;
  engine::Ref<engine::MeshRenderer> discRenderer;  // 24's label
  int32_t picture = -1;                              // which of the member's pictures it shows
  bool isPlay = false;  // the count has started reporting
  engine::Ref<engine::GameObject> hand;
  int32_t finishes = 0;  // how often the finishing sound has played since Init

  void Init(const MiniGameParam& param) override;
  // One frame's reading of `count`, as if the counter had reported it; Update feeds it the
  // surface's own count.
  void Step(int64_t count);

 protected:
  void Update() override;

 private:
  bool Paused() const;
  void UpdateLoop();
  void FollowFinger();
  void Complete();
};

#pragma once
// What every mini-game component shares: its id, whether it is the active one of its set, and
// the protocol around it. Init prepares the pieces from the initial parameter and ends with
// Begin(); input and per-frame logic run only while Playing(); progress goes to the gameplay
// screen; Finish() hands over as the catalogue says (or wins). A family derives one class per
// mechanism and tells its members apart by data.
#include <cstdint>

#include "audio/SFX.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "minigames/InitialParameters.h"

class B_MiniGame;
class MiniGameManager;
namespace engine {
class Transform;
}

class MiniGame : public engine::Component {
 public:
  int32_t id = 0;
  bool isPlayThis = false;  // this member is the one of its set that takes input
  engine::Ref<B_MiniGame> set;

  virtual void Init(const MiniGameParam& param) = 0;
  // Called on the owner when it hands over to its target `index`: before the target's Init,
  // and once the target's display has switched (2.5 s later, or at once).
  virtual void BeforeHandOver(int32_t index) { (void)index; }
  virtual void AfterHandOverShown(int32_t index) { (void)index; }

 protected:
  // The manager's isGameplay: input is taken between an Init and the win.
  static bool IsGameplay();
  static void SetGameplay(bool on);
  // isGameplay and this member's isPlayThis.
  bool Playing() const { return IsGameplay() && isPlayThis; }
  // The end of every Init: input on, and this member the active one.
  void Begin();
  // The gameplay screen's bar (0..1), or its two deck bars.
  static void ReportProgress(float value);
  static void ReportDj(float left, float right);
  // This member is done: it stops taking input and its set goes on (hand-over or win).
  void Finish();
  // The correct-action effect under `parent`.
  static void SpawnCorrect(engine::Transform& parent, engine::Vec3 localPosition, float scale);
  // A one-shot through the sound role (DEFAULT: none), and the first `count` song layers through the music role.
  static void PlaySound(SFX sound);
  static void OpenLayers(int32_t count);
};

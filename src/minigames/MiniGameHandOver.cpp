/*
 * Passes play from one member of a set to another. NextGame() resolves the owner's target,
 * initialises the new member at once, then lets the progress display and camera follow on timers.
 * Those later steps carry the play serial and check it before acting.
 */
#include "minigames/MiniGameHandOver.h"

#include "common/Chronos.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "minigames/B_MiniGame.h"
#include "minigames/Cat.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameManager.h"
#include "minigames/UIGameplay.h"
#include "roles/ISoundEffects.h"
#include "screens/UIManager.h"

void MiniGameHandOver::NextGame(int32_t owner, int32_t index) {
  MiniGameManager* manager = MiniGameManager::Instance();
  B_MiniGame* root = gameObject().GetComponent<B_MiniGame>();
  if (!manager || !root) return;
  const HandOverTarget* target = manager->catalog().Target(owner, index);
  MiniGame* from = root->Member(owner);
  MiniGame* to = target ? root->Member(target->id) : nullptr;
  if (!from || !to) {
    engine::Log::Error(Cat("Mini-games: hand-over ", owner, "(", index, ") in set ", root->games, " has no ",
                           from ? "target" : "owner", "; the set ends here"));
    // A broken link ends the set as a win, so play does not stop with no active member.
    manager->Win(true);
    return;
  }

  manager->sound().PlaySFX(SFX::WIN);
  // Stays on until the camera arrives or the missing-view branch below turns it off.
  if (UIManager* ui = UIManager::Instance()) ui->RaycastTarget(true);
  from->BeforeHandOver(index);
  // A fixed value of 0 still counts as given; only an absent one causes a draw.
  to->Init(target->param ? MiniGameParam{*target->param} : InitialParameters::For(target->id, engine().random()));
  manager->miniGame = target->id;

  // Timed steps belong to this play of this set; once it is left or replaced they do nothing.
  const uint64_t play = manager->playSerial();
  const int32_t targetId = target->id;
  engine::Ref<MiniGame> owned(from);
  // Captures copies only, so the delayed call does not need this component to exist; the owner is
  // looked up again and skipped if gone.
  auto showMode = [play, targetId, owned, index] {
    MiniGameManager* m = MiniGameManager::Instance();
    if (!m || !m->IsPlaying(play)) return;
    if (UIGameplay* screen = UIGameplay::Current()) screen->SetUIMode(m->catalog().Game(targetId).uiMode);
    if (MiniGame* o = owned.Get()) o->AfterHandOverShown(index);
  };
  if (target->modeAtOnce) showMode();
  else Chronos::WaitOnSecond(showMode, kModeDelay);

  engine::Transform* camera = cam.Get();
  auto view = nextMinigame.find(targetId);
  if (!camera || view == nextMinigame.end()) {
    engine::Log::Warning(Cat("Mini-games: set ", root->games, " has no view of ", targetId));
    if (UIManager* ui = UIManager::Instance()) ui->RaycastTarget(false);
    return;
  }
  // Both tweens share delay and duration, so the move's completion stands for the rotation too.
  engine::Tweens::LocalMove(*camera, view->second.camPos, kCameraSeconds)
      .SetDelay(kCameraDelay)
      .SetTarget(camera)
      .OnComplete([play] {
        MiniGameManager* m = MiniGameManager::Instance();
        if (!m || !m->IsPlaying(play)) return;
        // Overwrites any progress reported before the camera arrived.
        if (UIGameplay* screen = UIGameplay::Current()) screen->progressTargetValue = 0;
        if (UIManager* ui = UIManager::Instance()) ui->RaycastTarget(false);
      });
  engine::Tweens::LocalRotate(*camera, view->second.camRot, kCameraSeconds).SetDelay(kCameraDelay).SetTarget(camera);
}

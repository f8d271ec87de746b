/*
 * Runs the papers through one by one. Init parks them all at paperOut and BringIn slides one in; a
 * tap reaches Approve, which plays the stamping, and that clip's end leads to UpdateTarget, which
 * counts the paper and brings the next or finishes.
 */
#include "minigames/office/StampGame.h"

#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "minigames/office/StampPaper.h"

void StampGame::Init(const MiniGameParam& param) {
  targetPapper = static_cast<int32_t>(param.Number(kDefaultTarget));
  currentPapper = 0;
  for (auto& ref : papers) {
    StampPaper* paper = ref.Get();
    if (!paper) continue;
    paper->game.Reset(this);
    paper->isApproved = false;
    paper->canApprove = false;
    if (engine::Collider* c = paper->collider.Get()) c->SetEnabled(false);
    if (engine::ui::Animator* a = paper->animator.Get()) a->Stop();
    // A slide left from an earlier play would go on moving the paper after it is put back. Kill
    // finds it by the transform, the same key BringIn passes to SetTarget.
    engine::Tweens::Kill(&paper->transform());
    paper->transform().SetLocalPosition(paperOut);
  }
  Begin();
  BringIn(0);
}

void StampGame::BringIn(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(papers.size())) return;
  StampPaper* paper = papers[static_cast<size_t>(index)].Get();
  if (!paper) return;
  engine::Ref<StampPaper> ref(paper);
  engine::Tweens::LocalMove(paper->transform(), paperIn, kSlideSeconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(&paper->transform())
      .OnComplete([ref] {
        if (StampPaper* p = ref.Get()) p->canApprove = true;
      });
  // The collider is on during the slide, but Approve refuses the tap until canApprove is set on
  // arrival.
  if (engine::Collider* c = paper->collider.Get()) c->SetEnabled(true);
}

void StampGame::Approve(StampPaper& paper) {
  if (!Playing() || !paper.canApprove || paper.isApproved) return;
  paper.isApproved = true;
  paper.canApprove = false;
  if (engine::Collider* c = paper.collider.Get()) c->SetEnabled(false);
  if (engine::ui::Animator* a = paper.animator.Get()) a->Play(StampPaper::kApprove);
}

void StampGame::Stamp() { PlaySound(SFX::STAMP); }

void StampGame::UpdateTarget(int32_t count) {
  if (!isPlayThis) return;
  currentPapper += count;
  ReportProgress(targetPapper > 0 ? static_cast<float>(currentPapper) / static_cast<float>(targetPapper) : 1);
  if (currentPapper <= 3) OpenLayers(currentPapper);
  // The count doubles as the next index: after two papers are through, papers[2] slides in.
  if (currentPapper < targetPapper) BringIn(currentPapper);
  else Finish();
}

/*
 * Runs one tab introduction at a time. Show hides the others, opens the panel, restarts the typing
 * routine and lifts the tab's button above the dim. The end of the typing or Skip makes the tab
 * pressable and hides the skip button. The lift stays after that, until RemoveLift or the next
 * lift takes it off.
 */
#include "screens/menu/TabIntroductions.h"

#include <functional>
#include <utility>

#include "common/Visibility.h"
#include "engine/core/GameObject.h"
#include "screens/menu/Typewriter.h"

namespace {

bool IsIntroduction(int32_t id) { return id >= 0 && id < TabIntroductions::kCount; }

}  // namespace

// Any id but 0 gives the second text, so no id reads outside the array.
const std::string& TabIntroductions::IntroductionText(int32_t id) const { return introText_[id == 0 ? 0 : 1]; }

void TabIntroductions::SetIntroductionText(int32_t id, std::string text) {
  if (!IsIntroduction(id)) return;
  introText_[id] = text;
  if (monolog[id]) monolog[id]->SetText(std::move(text));
}

void TabIntroductions::HideAll() {
  for (auto& intro : tutorial) SetShown(intro, false);
}

void TabIntroductions::Show(engine::Component& host, int32_t id) {
  if (!IsIntroduction(id)) return;
  HideAll();
  SetShown(tutorial[id], true);
  if (monolog[id])
    if (engine::GameObject* panel = HolderOf(*monolog[id])) panel->SetActive(true);
  if (animTab[id] && animTab[id]->HasState("UnlockTab")) animTab[id]->Play("UnlockTab");
  // Two routines at once would compete for `typed_` and the skip button.
  typing_.Stop();
  typing_ = host.StartRoutine(Type(engine::Ref<engine::Component>(&host), id));
  LiftTab(id);
}

// Lifts the tab the introduction talks about above its dimmed backdrop.
void TabIntroductions::LiftTab(int32_t id) {
  engine::ui::Button* button = tab[id].Get();
  if (!button) return;
  RemoveLift();
  auto* lift = button->gameObject().AddComponent<engine::ui::Canvas>();
  lift->overrideSorting = true;
  // Five above the screens' own canvas, whatever order the screen manager gives it.
  engine::ui::Canvas* root = lift->rootCanvas();
  // With a root at order 10 the tab gets 15; without a separate root it gets 5.
  lift->sortingOrder = (root && root != lift ? root->sortingOrder : 0) + 5;
  lift_.Reset(lift);
  // A nested canvas needs its own raycaster for the button to receive taps.
  liftRaycaster_.Reset(button->gameObject().AddComponent<engine::ui::GraphicRaycaster>());
}

void TabIntroductions::RemoveLift() {
  if (liftRaycaster_) liftRaycaster_->Destroy();
  if (lift_) lift_->Destroy();
  liftRaycaster_.Reset();
  lift_.Reset();
}

engine::Routine TabIntroductions::Type(engine::Ref<engine::Component> host, int32_t id) {
  SetShown(skipType[id], true);
  // Kept as a member so that Skip can put out the same text.
  typed_ = introText_[id];
  // Named, not temporaries of the co_await expression: g++ 12 destroys those twice. The
  // introductions live inside their host, so they are there while it is.
  std::function<void()> done = [host, this, id] { if (host) FreeTab(id); };
  engine::Routine typing = Typewriter::Type(monolog[id], typed_, std::move(done));
  co_await std::move(typing);
}

void TabIntroductions::FreeTab(int32_t id) {
  if (tab[id]) tab[id]->interactable = true;
  SetShown(skipType[id], false);
}

void TabIntroductions::Skip(int32_t id) {
  if (!IsIntroduction(id)) return;
  // Stopping the routine also means its `done` does not run, so the lines below do the work of
  // FreeTab themselves.
  typing_.Stop();
  SetShown(skipType[id], false);
  if (monolog[id]) monolog[id]->SetText(typed_);
  if (tab[id]) tab[id]->interactable = true;
}

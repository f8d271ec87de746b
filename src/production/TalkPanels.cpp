/*
 * Types one text at a time into a panel's label, with ids as indexes into parallel lists. `Type`
 * swaps next for skip, and both a finished text and `Skip` end in `Done`, which swaps them back.
 * An id outside a list, or an empty reference, is passed over.
 */
#include "production/TalkPanels.h"

#include "screens/menu/Typewriter.h"

namespace {
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int id) {
  return id >= 0 && id < static_cast<int>(list.size()) ? list[static_cast<size_t>(id)].Get() : nullptr;
}
void Show(engine::ui::Button* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}
}  // namespace

void TalkPanels::Type(engine::Component& host, int id, const std::string& text) {
  StopTyping();
  host_ = &host;
  Show(At(skipType, id), true);
  Show(At(nextTutorial, id), false);
  tempStr = !text.empty() ? text : (id >= 0 && id < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(id)] : "");
  engine::Ref<engine::ui::Text> label(At(monolog, id));
  typing_ = host.StartRoutine(Typewriter::Type(label, tempStr, [this, id] { Done(id); }));
}

// Puts in `tempStr`, the text last given to `Type`, so `id` must be the panel that was being
// typed.
void TalkPanels::Skip(int id) {
  StopTyping();
  if (engine::ui::Text* label = At(monolog, id)) label->SetText(tempStr);
  Done(id);
}

void TalkPanels::StopTyping() {
  if (host_) host_->StopRoutine(typing_);
}

void TalkPanels::Done(int id) {
  Show(At(skipType, id), false);
  // A panel with no entry in `showsNext` gets its next button.
  const bool next = id >= 0 && id < static_cast<int>(showsNext.size()) ? showsNext[static_cast<size_t>(id)] : true;
  Show(At(nextTutorial, id), next);
}

void TalkPanels::ShowPanel(int id, bool shown) {
  if (engine::GameObject* panel = At(panels, id)) panel->SetActive(shown);
}

bool TalkPanels::PanelShown(int id) const {
  engine::GameObject* panel = At(panels, id);
  return panel && panel->activeSelf();
}

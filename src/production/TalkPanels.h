#pragma once
// The talking panels of a tutorial: each has a label typed one character at a time, a skip
// button that puts the whole text in at once and a next button shown when the text is complete
// (on the panels that wait for a player's action, never). The authored texts are kept apart
// from the labels, so a text stopped half-typed is typed whole the next time.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class TalkPanels {
 public:
  std::vector<engine::Ref<engine::GameObject>> panels;
  std::vector<engine::Ref<engine::ui::Text>> monolog;
  std::vector<engine::Ref<engine::ui::Button>> nextTutorial;
  std::vector<engine::Ref<engine::ui::Button>> skipType;
  std::vector<std::string> texts;  // authored text of each label
  std::vector<bool> showsNext;     // the panel shows its next button once typed
  std::string tempStr;             // the text being typed

  // Stops any typing, then types `text` (the panel's own when empty) into label `id`.
  void Type(engine::Component& host, int id, const std::string& text = "");
  void Skip(int id);
  void StopTyping();
  void ShowPanel(int id, bool shown);
  bool PanelShown(int id) const;
  int count() const { return static_cast<int>(panels.size()); }

 private:
  void Done(int id);
  engine::Component* host_ = nullptr;
  engine::RoutineHandle typing_;
};

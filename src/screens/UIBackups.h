#pragma once
// The restore list of the settings screen: the data folder's backups, newest first, each with
// its date and what it holds; choosing one asks for a confirmation, then the game manager
// restores it and the studio starts again from it. A backup that cannot be restored says why
// and changes nothing.
#include <array>
#include <string>
#include <vector>

#include "economy/SaveBackups.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTexts.h"

class UIBackups : public engine::Component {
 public:
  struct Row {
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> when;    // "25 Dec 2026, 01:02:03"
    engine::Ref<engine::ui::Text> detail;  // "Lvl 3 · 1.5K", or why it cannot be restored
  };

  std::array<Row, SaveBackups::kKept> rows;
  engine::Ref<engine::ui::Text> status;  // an empty list, or why a restore failed
  engine::Ref<engine::ui::Button> back;
  engine::Ref<engine::GameObject> confirm;
  engine::Ref<engine::ui::Text> confirmText;
  engine::Ref<engine::ui::Button> confirmRestore;
  engine::Ref<engine::ui::Button> confirmCancel;

  // Lays the list and its confirmation out over the settings screen `settings` (as its child
  // "Backups"), hidden.
  static UIBackups* Build(engine::GameObject& settings);
  // Binds the buttons; run once by the builder.
  void Created();
  // Reads the backups folder and shows the list.
  void Open();
  // The confirmation first when it is up, else the list; false when neither was shown.
  bool CloseTop();
  void Choose(size_t index);
  void ConfirmRestore();
  void CancelRestore();

  bool shown() const;

 private:
  struct Listed {
    std::string name;
    std::string why;  // empty: it can be restored
  };
  static void Fill(Row& row, const Listed& listed, const std::string& detail);
  std::vector<Listed> listed_;
  std::string chosen_;
};

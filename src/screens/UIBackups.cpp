/*
 * Shows the stored backups in a fixed set of rows and restores the one the player confirms. Open
 * rebuilds listed_ from the folder and fills row i from entry i, so a row's index is all Choose
 * needs. Choose keeps the name in chosen_ and raises the confirmation; ConfirmRestore then uses
 * that name up, or CancelRestore clears it.
 */
#include "screens/UIBackups.h"

#include "economy/BigIntegerFormatter.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "screens/UIManager.h"
#include "screens/UISettings.h"
#include "style/Theme.h"

void UIBackups::Created() {
  // The listeners keep a Ref and test it on each tap, so a tap that comes after this component is
  // gone does nothing.
  engine::Ref<UIBackups> self(this);
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].button) rows[i].button->onClick.AddListener([self, i] { if (self) self->Choose(i); });
  if (back) back->onClick.AddListener([self] { if (self) self->CloseTop(); });
  if (confirmRestore) confirmRestore->onClick.AddListener([self] { if (self) self->ConfirmRestore(); });
  if (confirmCancel) confirmCancel->onClick.AddListener([self] { if (self) self->CancelRestore(); });
}

bool UIBackups::shown() const { return gameObject().activeSelf(); }

void UIBackups::Fill(Row& row, const Listed& listed, const std::string& detail) {
  if (row.when) row.when->SetText(SaveBackups::When(listed.name));
  if (row.detail) {
    row.detail->SetText(detail);
    // An empty reason means the entry can be restored, which also decides the colour.
    row.detail->color = listed.why.empty() ? Theme::textMuted : Theme::decline;
  }
}

void UIBackups::Open() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const ScreenTexts texts = UISettings::Texts();
  const SaveBackups backups = gm->Backups();
  listed_.clear();
  for (const std::string& name : backups.List()) {
    // Stops when the rows run out, so rows[listed_.size()] below stays inside the array.
    if (listed_.size() == rows.size()) break;
    Listed entry{name, ""};
    // A failed read still gets a row, with the damaged text; the reason left in entry.why is what
    // makes Choose refuse it later.
    std::optional<SaveFile> save = SaveFile::Read(backups.folder() / name, entry.why);
    const std::string detail = save ? texts.Format("backupDetail", {std::to_string(save->record.level),
                                                                    BigIntegerFormatter::Format(save->record.money)})
                                    : texts["backupDamaged"];
    // Must come before the push: until then the list's size is this entry's own index, and the
    // move empties the entry.
    Fill(rows[listed_.size()], entry, detail);
    listed_.push_back(std::move(entry));
  }
  // With two backups listed, rows 0 and 1 show their buttons and the others are hidden.
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].button) rows[i].button->gameObject().SetActive(i < listed_.size());
  if (status) status->SetText(listed_.empty() ? texts["noBackups"] : "");
  if (confirm) confirm->SetActive(false);
  gameObject().SetActive(true);
}

bool UIBackups::CloseTop() {
  if (confirm && confirm->activeSelf()) {
    CancelRestore();
    return true;
  }
  if (!shown()) return false;
  UIManager::Click(SFX::DECLINE);
  gameObject().SetActive(false);
  return true;
}

void UIBackups::Choose(size_t index) {
  if (index >= listed_.size()) return;
  UIManager::Click();
  const ScreenTexts texts = UISettings::Texts();
  const Listed& entry = listed_[index];
  if (!entry.why.empty()) {
    // A damaged or newer file is refused before anything is asked, with the reason.
    if (status) status->SetText(texts.Format("cannotRestore", {entry.why}));
    return;
  }
  if (status) status->SetText("");
  chosen_ = entry.name;
  if (confirmText) confirmText->SetText(texts.Format("confirmText", {SaveBackups::When(entry.name)}));
  if (confirm) confirm->SetActive(true);
}

void UIBackups::CancelRestore() {
  UIManager::Click(SFX::DECLINE);
  chosen_.clear();
  if (confirm) confirm->SetActive(false);
}

void UIBackups::ConfirmRestore() {
  GameManager* gm = GameManager::Instance();
  if (!gm || chosen_.empty()) return;
  UIManager::Click();
  if (confirm) confirm->SetActive(false);
  std::string why;
  // The exchange empties chosen_ before Restore runs, so a second confirmation stops at the check
  // above, whether or not this one succeeds.
  if (gm->Restore(std::exchange(chosen_, std::string()), why)) return;  // the studio starts again
  if (status) status->SetText(UISettings::Texts().Format("cannotRestore", {why}));
}

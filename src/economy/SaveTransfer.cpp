/*
 * Copies the store's save out to a file, or swaps in one from a file. Replace depends on its
 * order: the incoming file is fully checked and the current save backed up before Apply changes
 * anything.
 */
#include "economy/SaveTransfer.h"

#include "economy/OfflineStamp.h"
#include "engine/core/PlayerPrefs.h"

namespace {

// Tells a missing store from one that failed to write.
bool FlushStore(std::string& why) {
  engine::Preferences* store = engine::PlayerPrefs::Bound();
  if (store && store->Flush()) return true;
  why = store ? "the save could not be written to disk" : "there is no save store";
  return false;
}

}  // namespace

bool SaveTransfer::Export(const std::filesystem::path& file, const engine::WallClock& clock, std::string& why) {
  return SaveFile::Capture().Write(file, SaveBackups::CreatedAt(clock), why);
}

std::optional<std::string> SaveTransfer::Replace(const std::filesystem::path& file, const SaveBackups& backups,
                                                 const engine::WallClock& clock, std::string& why) {
  std::optional<SaveFile> incoming = SaveFile::Read(file, why);
  if (!incoming) return std::nullopt;
  std::string backupWhy;
  std::optional<std::string> backup = backups.Add(SaveFile::Capture(), clock, backupWhy);
  if (!backup) {
    why = "the current save could not be backed up first: " + backupWhy;
    return std::nullopt;
  }
  // Set before Apply, which serialises the record as it stands then.
  incoming->record.offlineTime = OfflineStamp::Now(clock);
  incoming->Apply();
  if (!FlushStore(why)) return std::nullopt;
  return backup;
}

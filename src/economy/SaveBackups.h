#pragma once
// The data folder's backups/: one save file per backup, named by the local moment it was taken
// ("save-2026-12-25_01-02-03.json", "_02" and on for more in the same second), the newest ten
// kept. Names come only from this folder's own listing and are checked against that form, so no
// name handed back from a screen or a script can reach a file outside it.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/SaveFile.h"
#include "engine/core/WallClock.h"

class SaveBackups {
 public:
  static constexpr size_t kKept = 10;
  static constexpr const char* kFolder = "backups";

  explicit SaveBackups(const std::filesystem::path& dataDir) : folder_(dataDir / kFolder) {}

  // Backup names, newest first.
  std::vector<std::string> List() const;
  // Writes `save` as a new backup and drops the oldest beyond kKept. Its name, or nothing
  // with why.
  std::optional<std::string> Add(const SaveFile& save, const engine::WallClock& clock, std::string& why) const;
  // The file of a backup name; nothing for a name that is not a backup's.
  std::optional<std::filesystem::path> FileOf(std::string_view name) const;

  static bool IsBackupName(std::string_view name);
  // "25 Dec 2026, 01:02:03" from a backup's name (the name itself when it is not one).
  static std::string When(std::string_view name);
  // The moment as a backup's file names it, and as ISO 8601 UTC for inside the file.
  static std::string NameAt(const engine::WallClock& clock);
  static std::string CreatedAt(const engine::WallClock& clock);

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

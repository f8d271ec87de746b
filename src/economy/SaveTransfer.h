#pragma once
// Moving a whole save in and out of the bound preferences store: exported to a file, or
// replaced by one after the save it replaces was backed up. The settings' restore and the
// command line's import and export go through here.
#include <filesystem>
#include <optional>
#include <string>

#include "economy/SaveBackups.h"
#include "engine/core/WallClock.h"

class SaveTransfer {
 public:
  // Writes the current save to `file`; false with why.
  static bool Export(const std::filesystem::path& file, const engine::WallClock& clock, std::string& why);
  // Checks `file` whole, backs the current save up into `backups`, then puts the file's save in
  // the store and flushes it. The name of the backup of the replaced save, or nothing with why
  // and the store untouched. The restored studio's last-seen stamp is now: the time since the
  // file was written was not spent away from this studio and earns nothing.
  static std::optional<std::string> Replace(const std::filesystem::path& file, const SaveBackups& backups,
                                            const engine::WallClock& clock, std::string& why);
};

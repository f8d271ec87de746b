#pragma once
// `studio --export-save FILE` and `studio --import-save FILE`: the save of a data folder written
// out as one file, or replaced by one, without starting the game. An import checks the whole
// file first and changes nothing on any fault; the save it replaces goes to the folder's
// backups first. The game must not be running on the same folder meanwhile.
#include <filesystem>
#include <ostream>

struct SaveCommandLine {
  // 0 when done; 1 with one line on `err` saying why.
  static int Export(const std::filesystem::path& dataDir, const std::filesystem::path& file, std::ostream& out,
                    std::ostream& err);
  static int Import(const std::filesystem::path& dataDir, const std::filesystem::path& file, std::ostream& out,
                    std::ostream& err);
};

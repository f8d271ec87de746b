#pragma once
// Where the window stood and how large it was when the game last closed, kept in a small file
// of the data folder so that the next launch opens it there again.
#include <filesystem>
#include <optional>

namespace engine {

struct WindowPlacement {
  static constexpr const char* kFileName = "window.json";
  // Smaller or larger than this is no window a player left on purpose.
  static constexpr int kMinSize = 64, kMaxSize = 16384;

  int x = 0, y = 0;  // the window's top left on the desktop, in window pixels
  int width = 0, height = 0;

  // Nothing when the file is missing; nothing with one warning when it cannot be read or holds
  // a size out of bounds.
  static std::optional<WindowPlacement> Load(const std::filesystem::path& file);
  // False with one warning when the file cannot be written.
  bool Save(const std::filesystem::path& file) const;

  bool operator==(const WindowPlacement&) const = default;
};

}  // namespace engine

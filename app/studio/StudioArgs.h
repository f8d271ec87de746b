#pragma once
// The command line of `studio`. Options are a table, so a new one is one row and one field:
//   --headless             null video and sound
//   --data-dir DIR         the private data folder (default $XDG_DATA_HOME/studio or ~/.local/share/studio)
//   --seed N               the engine's random seed
//   --frames N             run N frames of 1/60 s, then quit
//   --screenshot FILE      with a window: after the frames, write the last frame as PNG
//   --width W --height H   window size (default 450 x 800)
//   --script FILE          play a scenario (see the README), exit 0 when every step held
//   --stem-base URL        where song stems are fetched from (http://HOST:PORT): replaces the
//                          scheme, host and port of the catalogue's stem addresses
//   --stats FILE           one CSV row of frame statistics per second (F3 shows them in a window)
//   --list-ui              run the loading sequence headless on a copy of the data folder, print
//                          the UI tree with paths (the folder itself is only read)
//   --list-minigames       print each mini-game's name, family, chain and whether it is complete
//   --monkey SECONDS       random taps, drags, pauses, clock moves and restarts for that
//                          long, checking the game's promises after each (see driver/Monkey.h)
//   --clock-start WHEN     with --script or --list-ui: the wall clock starts at WHEN, an ISO 8601
//                          moment or "saved" (the last-seen stamp in the data folder)
//   --export-save FILE     write the data folder's whole save to FILE (JSON) and quit
//   --import-save FILE     replace the data folder's save by FILE after checking it whole (the
//                          replaced save goes to the folder's backups/ first) and quit
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/ClockStart.h"

struct StudioArgs {
  bool headless = false;
  std::filesystem::path dataDir;
  uint64_t seed = 1;
  bool seedGiven = false;
  int frames = 0;  // 0: until the player quits
  std::filesystem::path screenshot;
  int width = 450, height = 800;
  bool sizeGiven = false;  // --width or --height: that size, not the remembered window
  bool help = false;
  std::filesystem::path script;
  bool listUi = false;
  bool listMiniGames = false;
  driver::ClockStart clockStart;
  double monkey = 0;  // seconds of random play; 0: none
  std::string stemBase;
  std::filesystem::path stats;
  std::filesystem::path exportSave;
  std::filesystem::path importSave;

  // False with a message in `error` for an unknown option or a bad value.
  bool Parse(const std::vector<std::string>& args, std::string& error);
  static std::string Usage();
  // The data folder to use: the given one, else the desktop's per-user data folder.
  std::filesystem::path DataDir() const;
};

// Any bytes as the preferences file: the store reads what it can without failing, and what it
// read survives a flush and a reread unchanged, with nothing more to complain about.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace {

const std::filesystem::path& Folder() {
  // In memory where the machine offers it: every input is written and synced twice.
  static const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  static const std::filesystem::path folder = base / ("studio-fuzz-prefs-" + std::to_string(::getpid()));
  return folder;
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = Folder() / "prefs.json";
  std::filesystem::remove_all(Folder());
  std::filesystem::create_directories(Folder());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  engine::Preferences first(file);  // keeps damage aside and writes back what it read
  FUZZ_CHECK(first.Flush());
  const std::string written = Read(file);
  engine::LogCapture log;
  engine::Preferences second(file);
  FUZZ_CHECK(log.Lines().empty());
  FUZZ_CHECK(second.Flush());
  FUZZ_CHECK(Read(file) == written);
  return 0;
}

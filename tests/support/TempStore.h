#pragma once
// A preferences store on a file in a fresh temporary folder, bound to PlayerPrefs while it lives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Preferences.h"

namespace testing_support {

inline std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "studio-prefs-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
  return buffer.data();
}

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Files in `folder` whose name starts with `prefix`, other than `except`.
inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
  std::vector<std::filesystem::path> out;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
  return out;
}

class TempStore : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTempFolder();
    file_ = folder_ / "prefs.json";
    Reopen();
  }
  void TearDown() override {
    engine::PlayerPrefs::Bind(nullptr);
    store_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // A new store reading the file, as at the next launch (nothing unflushed survives).
  engine::Preferences& Reopen() {
    engine::PlayerPrefs::Bind(nullptr);
    store_.reset();  // its writer finishes first
    store_ = std::make_unique<engine::Preferences>(file_);
    engine::PlayerPrefs::Bind(store_.get());
    return *store_;
  }
  engine::Preferences& store() { return *store_; }

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::unique_ptr<engine::Preferences> store_;
};

}  // namespace testing_support

/*
 * Gives each test its own HTTP server over a fresh temporary folder, and a client system driven by
 * hand. SetUp writes one patterned file into the served folder and starts the server; a test then
 * begins transfers through the client and has to keep polling, mostly through Finish or PollUntil.
 * The server's log lines arrive through a callback in a vector guarded by a mutex, which tests
 * read as a copy. TearDown drops the client, then the server, then both folders.
 */
#pragma once
// A real stem server on a free loopback port, serving a scratch folder, and an HttpSystem that
// the test polls until its transfers are done.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "StemServer.h"
#include "engine/net/HttpSystem.h"

namespace fs = std::filesystem;

inline fs::path MakeScratchFolder(const std::string& tag) {
  static std::mt19937_64 rng{std::random_device{}()};
  auto folder = fs::temp_directory_path() / ("studio-net-" + tag + "-" + std::to_string(rng() % 100000000));
  fs::create_directories(folder);
  return folder;
}

// The standard fixes the output of mt19937, so the same size and seed give the same bytes on every
// run; each byte keeps the low eight bits of one draw.
inline std::string Pattern(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  std::mt19937 rng(seed);
  for (auto& b : bytes) b = static_cast<char>(rng());
  return bytes;
}

// The temporary stream is closed at the end of the statement, so the bytes are flushed before a
// caller reads the file.
inline void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sorted because directory_iterator visits entries in no specified order.
inline std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class NetFixture : public ::testing::Test {
 protected:
  static constexpr std::size_t kStemSize = 300 * 1000;

  void SetUp() override {
    served = MakeScratchFolder("served");
    downloads = MakeScratchFolder("downloads");
    stem = Pattern(kStemSize, 7);
    WriteFile(served / "song2_1.mp3", stem);
    StemServerOptions options;
    options.root = served;
    options.echo = true;
    // Takes the same mutex as ServerLog, so a line can be added from another thread while a test
    // reads.
    options.log = [this](const std::string& line) {
      std::lock_guard lock(logMutex);
      serverLog.push_back(line);
    };
    server = std::make_unique<StemServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
  }

  void TearDown() override {
    // Both resets have to happen here: members are destroyed in reverse order, so serverLog and
    // logMutex would otherwise be gone before the server whose log callback uses them.
    http.reset();
    server.reset();
    // With an error code, a folder that can't be removed does not throw out of the teardown.
    std::error_code ec;
    fs::remove_all(served, ec);
    fs::remove_all(downloads, ec);
  }

  std::string Url(const std::string& path) const { return server->BaseUrl() + path; }

  // Polls like the game loop until the transfer is done, plus one more poll so callbacks of
  // requests refused at once have run too.
  void Finish(const engine::HttpTransfer& transfer, std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!transfer.done() && std::chrono::steady_clock::now() < deadline) {
      http->Wait(std::chrono::milliseconds(20));
      http->Poll();
    }
    http->Poll();
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(transfer.done()) << "still running: " << transfer.request().url;
  }

  // Polls until `condition` holds; false after `limit`.
  bool PollUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so one that already holds returns true without
    // a single poll.
    while (!condition()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      http->Wait(std::chrono::milliseconds(20));
      http->Poll();
    }
    return true;
  }

  std::vector<std::string> ServerLog() {
    std::lock_guard lock(logMutex);
    return serverLog;
  }

  fs::path served;
  fs::path downloads;
  std::string stem;
  std::unique_ptr<StemServer> server;
  std::unique_ptr<engine::HttpSystem> http = std::make_unique<engine::HttpSystem>();
  std::mutex logMutex;
  std::vector<std::string> serverLog;
};

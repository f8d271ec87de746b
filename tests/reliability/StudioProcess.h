/*
 * Starts the game as a child process and lets a test wait for it or kill it. The constructor
 * spawns it with its output sent to a file; started() tells whether that worked and should be
 * asked before Kill. Kill and Wait share the stored status and the reaped_ flag, so the child is
 * collected once and Wait can be called again for the same result. The folder and text helpers
 * prepare its input and read back what it leaves.
 */
#pragma once
// The real `studio` binary run headless on a data folder, its output (standard output and
// error together) captured to a file.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace reliability {

namespace fs = std::filesystem;

inline fs::path Scenario(const std::string& name) { return fs::path(RELIABILITY_DIR) / name; }

// The process id keeps test programs that run at once apart; within one program, reusing a tag
// wipes the earlier folder.
inline fs::path FreshFolder(const std::string& tag) {
  const fs::path folder = fs::temp_directory_path() / ("studio-reliability-" + tag + "-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// A file that cannot be opened reads as empty text.
inline std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StudioProcess {
 public:
  StudioProcess(const fs::path& dataDir, const fs::path& script, const fs::path& output, unsigned seed,
                const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = {STUDIO_EXE, "--headless", "--data-dir", dataDir.string(), "--script",
                                     script.string(), "--seed", std::to_string(seed)};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change from here until the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the opening of standard output, since it copies that descriptor.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (posix_spawn(&pid_, STUDIO_EXE, &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&files);
  }
  ~StudioProcess() {
    if (pid_ > 0 && !reaped_) Kill();
  }
  StudioProcess(const StudioProcess&) = delete;
  StudioProcess& operator=(const StudioProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // SIGKILL, then reaps it; true when it was still running.
  bool Kill() {
    // Asked before the signal, because afterwards an earlier exit could not be told from the kill.
    const bool running = !Exited();
    ::kill(pid_, SIGKILL);
    Wait();
    return running;
  }
  // The exit code, or -signal when it was killed.
  int Wait() {
    if (!reaped_) {
      ::waitpid(pid_, &status_, 0);
      reaped_ = true;
    }
    // A child ended by SIGKILL gives -9.
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -WTERMSIG(status_);
  }

 private:
  bool Exited() {
    if (reaped_) return true;
    // WNOHANG returns at once; if the child has ended, this collects it and keeps its status for
    // Wait.
    if (::waitpid(pid_, &status_, WNOHANG) == pid_) reaped_ = true;
    return reaped_;
  }
  pid_t pid_ = -1;
  int status_ = 0;
  bool reaped_ = false;
};

}  // namespace reliability

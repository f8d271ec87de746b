/*
 * Collects a download in a uniquely named temporary file and moves it to its destination at the
 * end. Create opens the temporary, Write appends to it, and Commit or Discard ends the work,
 * recorded in finished_. The destructor discards whatever was not committed. Both paths share one
 * folder, which keeps the rename from having to cross folders.
 */
#include "engine/net/DownloadFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "engine/net/SafeFileName.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace engine {

namespace {

constexpr int kNameAttempts = 16;

// Hidden, and unique per process and download, so two downloads of one file never share a
// temporary and a stale one from a crash is never mistaken for the real file.
std::string TemporaryName(const std::string& name) {
  // Drawn once per process, while the counter separates downloads within it: a.ogg might become
  // .a.ogg.123456-0.part.
  static const unsigned long long processTag = std::random_device{}();
  static std::atomic<unsigned long long> counter{0};
  return "." + name + "." + std::to_string(processTag % 1000000) + "-" +
         std::to_string(counter.fetch_add(1)) + ".part";
}

bool SyncToDisk(std::FILE* file) {
#if defined(__unix__) || defined(__APPLE__)
  // Needs a preceding fflush, since fsync covers only what has already left the stdio buffer.
  return ::fsync(::fileno(file)) == 0;
#else
  (void)file;
  return true;
#endif
}

}  // namespace

std::unique_ptr<DownloadFile> DownloadFile::Create(const std::filesystem::path& folder,
                                                   const std::string& name, std::string& error) {
  // Checked before the name is joined to the folder, so a refused name creates nothing on disk.
  if (!IsSafeFileName(name)) {
    error = "Refused destination file name \"" + name + "\": it must name a file inside its folder";
    return nullptr;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    error = "Destination folder does not exist: " + folder.string();
    return nullptr;
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    auto temporary = folder / TemporaryName(name);
    // "x": never reuse or truncate a file that is already there.
    if (std::FILE* file = std::fopen(temporary.string().c_str(), "wbx")) {
      return std::unique_ptr<DownloadFile>(new DownloadFile(folder / name, temporary, file));
    }
    // Only a taken name is worth another attempt, which draws the next counter value; other errors
    // end the loop at once.
    if (errno != EEXIST) break;
  }
  error = "Could not create a temporary file in " + folder.string() + ": " + std::strerror(errno);
  return nullptr;
}

DownloadFile::DownloadFile(std::filesystem::path destination, std::filesystem::path temporary,
                           std::FILE* file)
    : destination_(std::move(destination)), temporary_(std::move(temporary)), file_(file) {}

DownloadFile::~DownloadFile() { Discard(); }

bool DownloadFile::Write(const char* data, std::size_t size) {
  // A short write counts as failure, and so does writing after the file has been closed.
  return file_ && std::fwrite(data, 1, size, file_) == size;
}

bool DownloadFile::Close() {
  if (!file_) return true;
  bool ok = std::fflush(file_) == 0 && SyncToDisk(file_);
  // fclose stands first in the expression so that it runs even when the flush or sync failed;
  // otherwise the handle would leak.
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  return ok;
}

bool DownloadFile::Commit(std::string& error) {
  if (finished_) {
    error = "Download file already finished";
    return false;
  }
  if (!Close()) {
    error = "Could not write " + temporary_.string() + ": " + std::strerror(errno);
    Discard();
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary_, destination_, ec);
  if (ec) {
    error = "Could not move the download into place at " + destination_.string() + ": " + ec.message();
    Discard();
    return false;
  }
  // From here on Discard does nothing, so the destructor leaves the committed file alone.
  finished_ = true;
  return true;
}

void DownloadFile::Discard() {
  if (finished_) return;
  finished_ = true;
  // Closed before removal because some platforms refuse to delete an open file.
  Close();
  std::error_code ec;
  std::filesystem::remove(temporary_, ec);
}

}  // namespace engine

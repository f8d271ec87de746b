#pragma once
// A download lands in a fresh temporary file beside its destination and is renamed into place
// only when the whole body arrived, so a reader never sees half a file and a failed download
// leaves nothing behind.
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DownloadFile {
 public:
  // Null (and `error` set) when the name is unsafe, the folder is missing or nothing can be
  // created there.
  static std::unique_ptr<DownloadFile> Create(const std::filesystem::path& folder,
                                              const std::string& name, std::string& error);
  ~DownloadFile();
  DownloadFile(const DownloadFile&) = delete;
  DownloadFile& operator=(const DownloadFile&) = delete;

  bool Write(const char* data, std::size_t size);
  // Flushes, syncs and renames over the destination. False (and `error` set) leaves nothing.
  bool Commit(std::string& error);
  // Closes and removes the temporary file; the destination is untouched.
  void Discard();

  const std::filesystem::path& destination() const { return destination_; }
  const std::filesystem::path& temporary() const { return temporary_; }

 private:
  DownloadFile(std::filesystem::path destination, std::filesystem::path temporary, std::FILE* file);
  bool Close();

  std::filesystem::path destination_;
  std::filesystem::path temporary_;
  std::FILE* file_ = nullptr;
  bool finished_ = false;
};

}  // namespace engine

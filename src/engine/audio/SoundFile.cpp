/*
 * Decodes audio through libsndfile into interleaved float frames, from a file or from bytes the
 * caller keeps. Both Open overloads hand the new object to Checked, which returns it only if it
 * has a handle and a usable channel count, rate and length. For memory, libsndfile calls back into
 * VirtualIo, whose functions work on the object's own Memory cursor.
 */
#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <cstring>

namespace engine {

SF_VIRTUAL_IO& SoundFile::VirtualIo() {
  static SF_VIRTUAL_IO io = [] {
    SF_VIRTUAL_IO v{};
    v.get_filelen = [](void* user) -> sf_count_t { return static_cast<Memory*>(user)->size; };
    v.seek = [](sf_count_t offset, int whence, void* user) -> sf_count_t {
      auto* m = static_cast<Memory*>(user);
      sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->cursor : m->size;
      // Positions outside the data are pulled to its ends, so read's pointer stays in range: in
      // 100 bytes, SEEK_END with offset 20 gives 100.
      m->cursor = std::clamp<sf_count_t>(base + offset, 0, m->size);
      return m->cursor;
    };
    v.read = [](void* ptr, sf_count_t count, void* user) -> sf_count_t {
      auto* m = static_cast<Memory*>(user);
      // With 10 bytes, the cursor at 8 and 4 asked, 2 are copied and the next read gives 0.
      sf_count_t n = std::clamp<sf_count_t>(m->size - m->cursor, 0, count);
      std::memcpy(ptr, m->data + m->cursor, static_cast<std::size_t>(n));
      m->cursor += n;
      return n;
    };
    v.write = [](const void*, sf_count_t, void*) -> sf_count_t { return 0; };
    v.tell = [](void* user) -> sf_count_t { return static_cast<Memory*>(user)->cursor; };
    return v;
  }();
  return io;
}

std::unique_ptr<SoundFile> SoundFile::Open(const uint8_t* data, std::size_t size, std::string& error) {
  std::unique_ptr<SoundFile> f(new SoundFile());
  // libsndfile keeps the address of memory_. Moving the unique_ptr later leaves the object where
  // it is, so that address stays good.
  f->memory_ = {data, static_cast<sf_count_t>(size), 0};
  f->file_ = sf_open_virtual(&VirtualIo(), SFM_READ, &f->info_, &f->memory_);
  return Checked(std::move(f), error);
}

std::unique_ptr<SoundFile> SoundFile::Open(const std::filesystem::path& path, std::string& error) {
  std::unique_ptr<SoundFile> f(new SoundFile());
  f->file_ = sf_open(path.c_str(), SFM_READ, &f->info_);
  return Checked(std::move(f), error);
}

std::unique_ptr<SoundFile> SoundFile::Checked(std::unique_ptr<SoundFile> f, std::string& error) {
  if (!f->file_) {
    error = sf_strerror(nullptr);
    return nullptr;
  }
  // Returning null from here on drops f, and its destructor closes the handle.
  if (f->info_.channels <= 0 || f->info_.samplerate <= 0 || f->info_.frames <= 0) {
    error = "no audio frames";
    return nullptr;
  }
  if (f->info_.channels > kMaxChannels) {
    error = "more than " + std::to_string(kMaxChannels) + " channels";
    return nullptr;
  }
  return f;
}

SoundFile::~SoundFile() {
  if (file_) sf_close(file_);
}

int64_t SoundFile::Read(float* out, int64_t frames) { return sf_readf_float(file_, out, frames); }

bool SoundFile::Seek(int64_t frame) { return sf_seek(file_, frame, SEEK_SET) == frame; }

}  // namespace engine

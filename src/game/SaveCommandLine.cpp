/*
 * Runs a save export or import from the command line, with no engine started. Each call binds the
 * data folder's preferences to the global PlayerPrefs for its own duration, lets SaveTransfer do
 * the work, and turns the outcome into one message and an exit code.
 */
#include "game/SaveCommandLine.h"

#include <system_error>

#include "economy/SaveTransfer.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Preferences.h"

namespace {

namespace fs = std::filesystem;

// The data folder's store bound for game code for as long as it lives.
class BoundStore {
 public:
  explicit BoundStore(const fs::path& dataDir) : store_(dataDir / engine::Preferences::kFileName) {
    engine::PlayerPrefs::Bind(&store_);
  }
  // Runs before store_ is destroyed, so PlayerPrefs is not left pointing at a dead store on any
  // return path.
  ~BoundStore() { engine::PlayerPrefs::Bind(nullptr); }
  // A copy's destructor would unbind the store while the first one was still in use.
  BoundStore(const BoundStore&) = delete;
  BoundStore& operator=(const BoundStore&) = delete;

 private:
  engine::Preferences store_;
};

}  // namespace

int SaveCommandLine::Export(const fs::path& dataDir, const fs::path& file, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  // Checked before binding; a lookup that fails with an error also counts as no save.
  if (!fs::exists(dataDir / engine::Preferences::kFileName, ec)) {
    err << "studio: there is no save in " << dataDir.string() << "\n";
    return 1;
  }
  BoundStore store(dataDir);
  engine::SystemClock clock;
  std::string why;
  if (!SaveTransfer::Export(file, clock, why)) {
    err << "studio: the save was not exported: " << why << "\n";
    return 1;
  }
  out << "studio: the save of " << dataDir.string() << " is exported to " << file.string() << "\n";
  return 0;
}

int SaveCommandLine::Import(const fs::path& dataDir, const fs::path& file, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  // A folder that does not exist yet is made, so a save can be imported into a fresh one.
  fs::create_directories(dataDir, ec);
  if (ec) {
    err << "studio: cannot make the data folder " << dataDir.string() << ": " << ec.message() << "\n";
    return 1;
  }
  BoundStore store(dataDir);
  engine::SystemClock clock;
  const SaveBackups backups(dataDir);
  std::string why;
  // On success this holds the backup's name within backups.folder(); empty means failure, with the
  // reason in `why`.
  const std::optional<std::string> previous = SaveTransfer::Replace(file, backups, clock, why);
  if (!previous) {
    err << "studio: " << file.string() << " was not imported: " << why << "; nothing was changed\n";
    return 1;
  }
  out << "studio: imported " << file.string() << "; the save it replaced is " << (backups.folder() / *previous).string()
      << "\n";
  return 0;
}

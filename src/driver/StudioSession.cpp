/*
 * Runs the game through the launcher on a clock that scripts can move. The launch hands the clock
 * over to the engine, while clock_ stays behind as a plain pointer for moving it, so it is valid
 * only as long as that engine lives. Construction launches first and then shifts the clock to its
 * configured start. After that, frames go through StepFrame, which keeps the game and the clock
 * together, and Restart swaps the engine while the time goes on.
 */
#include "driver/StudioSession.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "driver/ScriptClock.h"
#include "economy/OfflineStamp.h"
#include "economy/UserData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "screens/UIManager.h"

namespace driver {

LaunchOptions StudioSession::ToLaunch(const StudioSessionOptions& options) {
  LaunchOptions launch;
  launch.dataDir = options.dataDir;
  launch.assetDir = options.assetDir;
  launch.seed = options.seed;
  launch.headless = options.headless;
  launch.width = options.width;
  launch.height = options.height;
  launch.stemBase = options.stemBase;
  launch.who = "scenario";
  launch.dataDirRequired = false;
  return launch;
}

StudioSession::StudioSession(StudioSessionOptions options)
    : options_(std::move(options)), launcher_(ToLaunch(options_)) {
  // Headless the clock starts at the real time but then moves only with frames and scripts.
  Launch([](bool window) {
    return window ? ScriptClock::FollowingRealTime() : ScriptClock::Manual(std::chrono::system_clock::now());
  });
  StartClock();
}

// Both starts are reached by advancing by a difference, which may be negative: a saved stamp two
// hours old moves the clock by minus two hours. A kind other than At or Saved leaves the clock as
// launched.
void StudioSession::StartClock() {
  const ClockStart& start = options_.clockStart;
  if (start.kind == ClockStart::Kind::At) clock_->Advance(start.at - clock_->NowUtc());
  if (start.kind != ClockStart::Kind::Saved) return;
  // Read quietly: the game reads the record for real during its loading sequence and reports
  // what is wrong with it there.
  const auto record = nlohmann::json::parse(engine().prefs().GetString(UserData::kDataKey), nullptr, false);
  // A record that is not an object yields end(), so the one test below covers unreadable text, a
  // missing stamp and a stamp that is not a string.
  const auto stamp = record.is_object() ? record.find("offlineTime") : record.end();
  const auto saved = stamp != record.end() && stamp->is_string()
                         ? OfflineStamp::Decode(stamp->get_ref<const std::string&>())
                         : std::nullopt;
  if (!saved) {
    engine::Log::Warning("scenario: no last-seen stamp in " + options_.dataDir.string() +
                         "; the clock starts at the real time");
    return;
  }
  clock_->Advance(*saved - clock_->NowUtc());
}

StudioSession::~StudioSession() { Quit(); }

void StudioSession::Launch(const std::function<std::unique_ptr<ScriptClock>(bool window)>& clockFor) {
  // Marked before the launcher starts, so events logged during the launch already count as
  // belonging to it.
  launchEvents_ = clients::EventLog::MarkNow(options_.dataDir);
  clock_ = nullptr;
  // clockFor is captured by reference, so the launcher has to call this before Launch returns.
  launcher_.Launch([this, &clockFor](bool window) -> std::unique_ptr<engine::WallClock> {
    std::unique_ptr<ScriptClock> clock = clockFor(window);
    // The pointer is taken before ownership moves on with the return.
    clock_ = clock.get();
    return clock;
  });
}

void StudioSession::StepFrame() { StepFrame(kFrameSeconds); }

void StudioSession::StepFrame(double seconds) {
  // The frame runs first and the clock moves after it, so during a 0.5 second step a manual clock
  // still shows the time at which the step began.
  launcher_.StepFrame(seconds);
  clock_->FrameElapsed(std::chrono::duration<double>(seconds));
}

void StudioSession::AdvanceClock(std::chrono::duration<double> offset) { clock_->Advance(offset); }

void StudioSession::Quit() { launcher_.Quit(); }

void StudioSession::Restart() {
  // Copied before Close, because the old clock belongs to the engine that is being closed.
  std::unique_ptr<ScriptClock> next = clock_->Continue();
  launcher_.Close();  // the window and the sound device go with it, as when the app closes
  clock_ = nullptr;
  // std::function needs a copyable callable and a lambda holding a unique_ptr is not one, hence
  // the shared_ptr around it. The clock can be handed out once; a second call would get null.
  auto carried = std::make_shared<std::unique_ptr<ScriptClock>>(std::move(next));
  Launch([carried](bool) { return std::move(*carried); });
}

std::optional<UISTATE> StudioSession::screenState() {
  auto* manager = engine().scene().FindObjectOfType<UIManager>(true);
  if (!manager) return std::nullopt;
  return manager->currState;
}

ScreenshotResult StudioSession::Screenshot(const std::filesystem::path& file, std::string& why) {
  auto* render = engine().Get<engine::RenderSystem>();
  // No window is a skip, not a failure, so the caller can tell it from a file that could not be
  // written.
  if (!hasWindow() || !render || render->headless()) {
    why = "headless runs draw nothing";
    return ScreenshotResult::Skipped;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (render->Screenshot(file.string())) return ScreenshotResult::Saved;
  why = "cannot write the screenshot '" + file.string() + "'";
  return ScreenshotResult::Failed;
}

bool StudioSession::RunLoadingSequence(double maxSeconds) {
  // The limit is in whole frames, with any fraction dropped. The 60 settling frames below come on
  // top of it.
  const int limit = static_cast<int>(maxSeconds / kFrameSeconds);
  for (int i = 0; i < limit; ++i) {
    // Looked up anew on each pass, since the manager may not exist yet in the first frames.
    auto* manager = engine().scene().FindObjectOfType<UIManager>(true);
    if (manager && manager->doneLoad && !manager->blocking()) {
      // The loading screen's closing fade.
      for (int j = 0; j < 60; ++j) StepFrame();
      return true;
    }
    StepFrame();
  }
  return false;
}

}  // namespace driver

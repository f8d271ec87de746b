#include "driver/StudioSession.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "driver/ScriptClock.h"
#include "economy/OfflineStamp.h"
#include "economy/UserData.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/NullPlatform.h"
#include "engine/platform/RunLoop.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "game/StudioGame.h"
#include "screens/UIManager.h"

namespace driver {

StudioSession::StudioSession(StudioSessionOptions options) : options_(std::move(options)) {
  std::error_code ec;
  std::filesystem::create_directories(options_.dataDir, ec);
  if (ec) engine::Log::Error("scenario: cannot make the data folder " + options_.dataDir.string() + ": " + ec.message());
  std::unique_ptr<engine::Platform> platform = MakePlatform();
  const bool window = platform->hasWindow();
  // Headless the clock starts at the real time but then moves only with frames and scripts.
  Launch(std::move(platform),
         window ? ScriptClock::FollowingRealTime() : ScriptClock::Manual(std::chrono::system_clock::now()));
  StartClock();
}

void StudioSession::StartClock() {
  const ClockStart& start = options_.clockStart;
  if (start.kind == ClockStart::Kind::At) clock_->Advance(start.at - clock_->NowUtc());
  if (start.kind != ClockStart::Kind::Saved) return;
  // Read quietly: the game reads the record for real during its loading sequence and reports
  // what is wrong with it there.
  const auto record = nlohmann::json::parse(engine_->prefs().GetString(UserData::kDataKey), nullptr, false);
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

std::unique_ptr<engine::Platform> StudioSession::MakePlatform() const {
  if (!options_.headless) {
    engine::WindowSettings window;
    window.width = options_.width;
    window.height = options_.height;
    if (auto sdl = engine::SdlPlatform::Create(window)) return sdl;
    engine::Log::Warning("scenario: no window here; running headless");
  }
  return std::make_unique<engine::NullPlatform>(options_.width, options_.height);
}

void StudioSession::Launch(std::unique_ptr<engine::Platform> platform, std::unique_ptr<ScriptClock> clock) {
  launchEvents_ = clients::EventLog::MarkNow(options_.dataDir);
  engine::EngineConfig config;
  config.dataDir = options_.dataDir;
  config.assetDir = options_.assetDir;
  config.seed = options_.seed;
  config.headless = !platform->hasWindow();
  clock_ = clock.get();
  config.clock = std::move(clock);
  engine_ = std::make_unique<engine::Engine>(std::move(config));

  StudioGameOptions game;
  game.stemBase = options_.stemBase;
  if (platform->hasWindow()) game.audio = std::make_unique<engine::SdlAudioDevice>();
  platform_ = platform.get();
  game.platform = std::move(platform);
  StudioGame::Build(*engine_, std::move(game));
}

bool StudioSession::hasWindow() const { return platform_ && platform_->hasWindow(); }

void StudioSession::StepFrame() {
  engine::RunOneFrame(*engine_, *platform_, kFrameSeconds);
  platform_->Present();
  clock_->FrameElapsed(std::chrono::duration<double>(kFrameSeconds));
}

void StudioSession::AdvanceClock(std::chrono::duration<double> offset) { clock_->Advance(offset); }

void StudioSession::Quit() {
  if (!engine_) return;
  engine_->Quit();
  engine_->Shutdown();
}

void StudioSession::Restart() {
  std::unique_ptr<ScriptClock> next = clock_->Continue();
  Quit();
  engine_.reset();  // the window and the sound device go with it, as when the app closes
  platform_ = nullptr;
  clock_ = nullptr;
  Launch(MakePlatform(), std::move(next));
}

std::optional<UISTATE> StudioSession::screenState() {
  auto* manager = engine_->scene().FindObjectOfType<UIManager>(true);
  if (!manager) return std::nullopt;
  return manager->currState;
}

ScreenshotResult StudioSession::Screenshot(const std::filesystem::path& file, std::string& why) {
  auto* render = engine_->Get<engine::RenderSystem>();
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
  const int limit = static_cast<int>(maxSeconds / kFrameSeconds);
  for (int i = 0; i < limit; ++i) {
    auto* manager = engine_->scene().FindObjectOfType<UIManager>(true);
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
